<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop instrument: sixteen pads that send MIDI notes or play wave sounds, an eight-take recorder and a MIDI metronome.</source>
        <translation>Un instrument de bureau : seize pads qui envoient des notes MIDI ou jouent des sons wave, un enregistreur de huit prises et un métronome MIDI.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>A setup file (.set) to open.</source>
        <translation>Un fichier de configuration (.set) à ouvrir.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Setup files (*.set) |*.set</source>
        <translation>Fichiers de configuration (*.set) |*.set</translation>
    </message>
    <message>
        <source>Arrange files (*.set) |*.set</source>
        <translation>Fichiers d&apos;arrangement (*.set) |*.set</translation>
    </message>
    <message>
        <source>Save changes to your file??</source>
        <translation>Enregistrer les modifications de votre fichier ?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Tarvik Radio - Orvelle Quindara - </source>
        <translation>Tarvik Radio - Orvelle Quindara - </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>These sound files could not be loaded; their pads stay silent:

</source>
        <translation>Ces fichiers son n&apos;ont pas pu être chargés ; leurs pads restent muets :

</translation>
    </message>
    <message>
        <source>This file already exists. Replace existing file?</source>
        <translation>Ce fichier existe déjà. Remplacer le fichier existant ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Please save or trash any recorded material</source>
        <translation>Veuillez enregistrer ou jeter les prises enregistrées</translation>
    </message>
    <message>
        <source>Do yo want to save any recorded material?</source>
        <translation>Voulez-vous enregistrer les prises enregistrées ?</translation>
    </message>
    <message>
        <source>This setup file cannot be found:
%1</source>
        <translation>Ce fichier de configuration est introuvable :
%1</translation>
    </message>
    <message>
        <source>

It is taken off the recent files.</source>
        <translation>

Il est retiré des fichiers récents.</translation>
    </message>
</context>
<context>
    <name>oq::AboutBox</name>
    <message>
        <source>Virtual recording studio, sound mixer and simple editor.</source>
        <translation>Studio d&apos;enregistrement virtuel, table de mixage et éditeur simple.</translation>
    </message>
    <message>
        <source>Designed for simplicity and ease of use.</source>
        <translation>Conçu pour la simplicité et la facilité d&apos;utilisation.</translation>
    </message>
    <message>
        <source>Up to 16 sounds (*.wav or *.mp3) can be loaded and played with various loop options.</source>
        <translation>Jusqu&apos;à 16 sons (*.wav ou *.mp3) peuvent être chargés et joués avec diverses options de boucle.</translation>
    </message>
    <message>
        <source>Basic MIDI functionality (In/Out) supports sounds and percussion of most soundcards</source>
        <translation>Les fonctions MIDI de base (entrée/sortie) prennent en charge les sons et percussions de la plupart des cartes son</translation>
    </message>
    <message>
        <source>Live recoding supports most common sample resolutions, stereo and mono mode.</source>
        <translation>L&apos;enregistrement en direct prend en charge les résolutions d&apos;échantillonnage les plus courantes, en stéréo et en mono.</translation>
    </message>
    <message>
        <source>About Orvelle Quindara...</source>
        <translation>À propos d&apos;Orvelle Quindara...</translation>
    </message>
    <message>
        <source>Orvelle Quindara</source>
        <translation>Orvelle Quindara</translation>
    </message>
    <message>
        <source>Version 2.01. Rev.3.</source>
        <translation>Version 2.01. Rév.3.</translation>
    </message>
    <message>
        <source>Made by the Orvelle Quindara developers.</source>
        <translation>Réalisé par les développeurs d&apos;Orvelle Quindara.</translation>
    </message>
    <message>
        <source>Built with Qt %1.</source>
        <translation>Compilé avec Qt %1.</translation>
    </message>
    <message>
        <source>Questions and reports: the project&apos;s issue tracker.</source>
        <translation>Questions et rapports : le gestionnaire de tickets du projet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>oq::AboutSubsystem</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>oq::Application</name>
    <message>
        <source>Loading sounds... %1%</source>
        <translation>Chargement des sons... %1%</translation>
    </message>
</context>
<context>
    <name>oq::AudioApi</name>
    <message>
        <source>no JACK server runs</source>
        <translation>aucun serveur JACK ne tourne</translation>
    </message>
    <message>
        <source>no PulseAudio server answers</source>
        <translation>aucun serveur PulseAudio ne répond</translation>
    </message>
    <message>
        <source>%1 %2 kHz %3 ms</source>
        <translation>%1 %2 kHz %3 ms</translation>
    </message>
    <message>
        <source>, no underruns</source>
        <translation>, aucun décrochage</translation>
    </message>
    <message>
        <source>, 1 underrun</source>
        <translation>, 1 décrochage</translation>
    </message>
    <message>
        <source>, %1 underruns</source>
        <translation>, %1 décrochages</translation>
    </message>
</context>
<context>
    <name>oq::AudioEngine</name>
    <message>
        <source>Sound device stopped (%1): playing silently</source>
        <translation>Périphérique audio arrêté (%1) : lecture en silence</translation>
    </message>
    <message>
        <source>Sound device could not be opened (%1): playing silently</source>
        <translation>Le périphérique audio n&apos;a pas pu être ouvert (%1) : lecture en silence</translation>
    </message>
    <message>
        <source>Recording device could not be opened (%1): recording silence</source>
        <translation>Le périphérique d&apos;enregistrement n&apos;a pas pu être ouvert (%1) : enregistrement de silence</translation>
    </message>
    <message>
        <source>Sound device back: %1</source>
        <translation>Périphérique audio de retour : %1</translation>
    </message>
</context>
<context>
    <name>oq::AudioSetupChoice</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Uses %1 now</source>
        <translation>Utilise %1 actuellement</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>oq::AudioSetupDialog</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>Configuration audio</translation>
    </message>
    <message>
        <source>The sound system the pads play through</source>
        <translation>Le système audio par lequel jouent les pads</translation>
    </message>
    <message>
        <source>The device that plays the pads</source>
        <translation>Le périphérique qui joue les pads</translation>
    </message>
    <message>
        <source>The device the recorder records from</source>
        <translation>Le périphérique depuis lequel l&apos;enregistreur enregistre</translation>
    </message>
    <message>
        <source>Frames per period: fewer play sooner, more are safer on a busy computer</source>
        <translation>Trames par période : moins jouent plus tôt, plus sont plus sûres sur un ordinateur chargé</translation>
    </message>
    <message>
        <source>How long one period lasts</source>
        <translation>Durée d&apos;une période</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Play a short tone through the sound device in use</source>
        <translation>Jouer un son bref sur le périphérique audio utilisé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Store the choice and restart the sound</source>
        <translation>Enregistrer le choix et redémarrer le son</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Leave the sound as it is</source>
        <translation>Laisser le son tel quel</translation>
    </message>
    <message>
        <source>Audio API</source>
        <translation>API audio</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Périphérique de sortie</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Périphérique d&apos;entrée</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source> (the server reports %1 ms)</source>
        <translation> (le serveur indique %1 ms)</translation>
    </message>
</context>
<context>
    <name>oq::AudioSetupSubsystem</name>
    <message>
        <source>Audio Setup</source>
        <translation>Configuration audio</translation>
    </message>
</context>
<context>
    <name>oq::CapturePage</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Meter sensitivity</source>
        <translation>Sensibilité du vumètre</translation>
    </message>
</context>
<context>
    <name>oq::ChoiceDialog</name>
    <message>
        <source>Increase Volume (Amplify)</source>
        <translation>Augmenter le volume (amplifier)</translation>
    </message>
    <message>
        <source>X 4</source>
        <translation>X 4</translation>
    </message>
    <message>
        <source>X 3</source>
        <translation>X 3</translation>
    </message>
    <message>
        <source>X 2</source>
        <translation>X 2</translation>
    </message>
    <message>
        <source>Insert Silence at Cursor</source>
        <translation>Insérer du silence au curseur</translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation>3 secondes</translation>
    </message>
    <message>
        <source>2 Seconds</source>
        <translation>2 secondes</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 seconde</translation>
    </message>
</context>
<context>
    <name>oq::ConversionSubsystem</name>
    <message>
        <source>Audio File Conversion</source>
        <translation>Conversion de fichiers audio</translation>
    </message>
</context>
<context>
    <name>oq::DesktopMixer</name>
    <message>
        <source>Cannot find Sound Volume Control.
Please consult your soundcard documentation.</source>
        <translation>Impossible de trouver le contrôle du volume.
Veuillez consulter la documentation de votre carte son.</translation>
    </message>
</context>
<context>
    <name>oq::EditCommands</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Insert Silence</source>
        <translation>Insérer du silence</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Fondu en entrée</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Fondu en sortie</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Défiler à gauche</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Défiler à droite</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
</context>
<context>
    <name>oq::EditPage</name>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Curseur</translation>
    </message>
</context>
<context>
    <name>oq::EngineWaveChannels</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>no sound is loaded</source>
        <translation>aucun son n&apos;est chargé</translation>
    </message>
</context>
<context>
    <name>oq::Fader</name>
    <message>
        <source>Fader</source>
        <translation>Curseur</translation>
    </message>
</context>
<context>
    <name>oq::FileSubsystem</name>
    <message>
        <source>&amp;%1 %2</source>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <source>No recent files</source>
        <translation>Aucun fichier récent</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>oq::GlobalMidiCommands</name>
    <message>
        <source>MIDI Transpose = </source>
        <translation>Transposition MIDI = </translation>
    </message>
</context>
<context>
    <name>oq::GmNames</name>
    <message>
        <source>Invalid MIDI Note</source>
        <translation>Note MIDI non valide</translation>
    </message>
    <message>
        <source>Adaptive Input %1</source>
        <translation>Entrée adaptative %1</translation>
    </message>
    <message>
        <source>Note %1</source>
        <translation>Note %1</translation>
    </message>
    <message>
        <source>MIDI Instrument info not found...</source>
        <translation>Informations sur les instruments MIDI introuvables...</translation>
    </message>
    <message>
        <source>MIDI Drum info not found...</source>
        <translation>Informations sur les percussions MIDI introuvables...</translation>
    </message>
    <message>
        <source>Please reinstall Orvelle Quindara</source>
        <translation>Veuillez réinstaller Orvelle Quindara</translation>
    </message>
</context>
<context>
    <name>oq::InputDispatcher</name>
    <message>
        <source>Problem playing specified audio file

Pad note %1: %2</source>
        <translation>Problème de lecture du fichier audio indiqué

Note du pad %1 : %2</translation>
    </message>
</context>
<context>
    <name>oq::JackMidi</name>
    <message>
        <source>There is no MIDI device %1</source>
        <translation>Il n&apos;y a pas de périphérique MIDI %1</translation>
    </message>
    <message>
        <source>Could not open </source>
        <translation>Impossible d&apos;ouvrir </translation>
    </message>
</context>
<context>
    <name>oq::JackOutputDevice</name>
    <message>
        <source>no JACK server runs</source>
        <translation>aucun serveur JACK ne tourne</translation>
    </message>
    <message>
        <source>JACK offers no output device</source>
        <translation>JACK n&apos;offre aucun périphérique de sortie</translation>
    </message>
    <message>
        <source>no output device &quot;%1&quot;</source>
        <translation>aucun périphérique de sortie « %1 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a stereo device</source>
        <translation>« %1 » n&apos;est pas un périphérique stéréo</translation>
    </message>
    <message>
        <source>the JACK server went away</source>
        <translation>le serveur JACK a disparu</translation>
    </message>
    <message>
        <source>the program&apos;s JACK output is already playing</source>
        <translation>la sortie JACK du programme joue déjà</translation>
    </message>
    <message>
        <source>could not connect to %1</source>
        <translation>impossible de se connecter à %1</translation>
    </message>
</context>
<context>
    <name>oq::LevelMeter</name>
    <message>
        <source>Level meter</source>
        <translation>Vumètre</translation>
    </message>
</context>
<context>
    <name>oq::LeverSwitch</name>
    <message>
        <source>Lever switch</source>
        <translation>Interrupteur à levier</translation>
    </message>
</context>
<context>
    <name>oq::LoopbackMidi</name>
    <message>
        <source>There is no MIDI device %1</source>
        <translation>Il n&apos;y a pas de périphérique MIDI %1</translation>
    </message>
</context>
<context>
    <name>oq::MainWindow</name>
    <message>
        <source>Tarvik Radio - Orvelle Quindara - Untitled</source>
        <translation>Tarvik Radio - Orvelle Quindara - Sans titre</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit Audio</source>
        <translation>&amp;Édition audio</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Commandes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>oq::Metronome</name>
    <message>
        <source>Metronome Speed = </source>
        <translation>Tempo du métronome = </translation>
    </message>
    <message>
        <source> beats per minute</source>
        <translation> battements par minute</translation>
    </message>
    <message>
        <source>Link: 1 peer, %1 BPM</source>
        <translation>Link : 1 pair, %1 BPM</translation>
    </message>
    <message>
        <source>Link: %1 peers, %2 BPM</source>
        <translation>Link : %1 pairs, %2 BPM</translation>
    </message>
</context>
<context>
    <name>oq::MetronomePanel</name>
    <message>
        <source>Metronome</source>
        <translation>Métronome</translation>
    </message>
    <message>
        <source>Metronome On/Off</source>
        <translation>Métronome marche/arrêt</translation>
    </message>
    <message>
        <source>Metronome Visual Indicator</source>
        <translation>Indicateur visuel du métronome</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Metronome Sound On/Off</source>
        <translation>Son du métronome marche/arrêt</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Ableton Link On/Off</source>
        <translation>Ableton Link marche/arrêt</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>MIDI Clock Out On/Off</source>
        <translation>Sortie d&apos;horloge MIDI marche/arrêt</translation>
    </message>
</context>
<context>
    <name>oq::MetronomeSubsystem</name>
    <message>
        <source>Metronome</source>
        <translation>Métronome</translation>
    </message>
</context>
<context>
    <name>oq::MidiDeviceFollower</name>
    <message>
        <source>%1 device &quot;%2&quot; is gone</source>
        <translation>Le périphérique %1 « %2 » a disparu</translation>
    </message>
    <message>
        <source>%1 device &quot;%2&quot; is back</source>
        <translation>Le périphérique %1 « %2 » est de retour</translation>
    </message>
    <message>
        <source>MIDI In</source>
        <translation>Entrée MIDI</translation>
    </message>
    <message>
        <source>MIDI Out</source>
        <translation>Sortie MIDI</translation>
    </message>
</context>
<context>
    <name>oq::MidiSetup</name>
    <message>
        <source>No avaliable Midi In Devices detected</source>
        <translation>Aucun périphérique d&apos;entrée MIDI disponible détecté</translation>
    </message>
    <message>
        <source>No avaliable Midi Out Devices detected</source>
        <translation>Aucun périphérique de sortie MIDI disponible détecté</translation>
    </message>
    <message>
        <source>MIDI Out is behind</source>
        <translation>La sortie MIDI est en retard</translation>
    </message>
</context>
<context>
    <name>oq::MidiSetupDialog</name>
    <message>
        <source>The purpose of this setup is to enable Orvelle - Quindara software to communicate with the soundcard and any external MIDI controller like an electronic keyboard, digital piano or other similar device you might have connected to the computer.</source>
        <translation>Cette configuration permet au logiciel Orvelle - Quindara de communiquer avec la carte son et tout contrôleur MIDI externe, comme un clavier électronique, un piano numérique ou un appareil similaire que vous auriez connecté à l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>As the names and types of MIDI drivers vary from one computer to another you have to select the ones that works on your computer.</source>
        <translation>Comme les noms et types de pilotes MIDI varient d&apos;un ordinateur à l&apos;autre, vous devez choisir ceux qui fonctionnent sur votre ordinateur.</translation>
    </message>
    <message>
        <source>To select MIDI Out driver choose one from the MIDI Out Driver selection box and click on the &quot;Test MIDI Out&quot; button. If you can hear the sound of a piano note you have found the right driver. Click &quot;Ok&quot; button to accept and save the MIDI settings.</source>
        <translation>Pour choisir le pilote de sortie MIDI, sélectionnez-en un dans la liste « Pilote de sortie MIDI » et cliquez sur le bouton « Tester la sortie MIDI ». Si vous entendez une note de piano, vous avez trouvé le bon pilote. Cliquez sur « OK » pour accepter et enregistrer les réglages MIDI.</translation>
    </message>
    <message>
        <source>If you have got a MIDI device connected to the computer, please refer to the manual for your MIDI In driver details.</source>
        <translation>Si un périphérique MIDI est connecté à l&apos;ordinateur, consultez son manuel pour les détails du pilote d&apos;entrée MIDI.</translation>
    </message>
    <message>
        <source>If you haven&apos;t got any MIDI devices connected to the computer you don&apos;t have to select any MIDI In drivers.</source>
        <translation>Si aucun périphérique MIDI n&apos;est connecté à l&apos;ordinateur, vous n&apos;avez pas besoin de choisir de pilote d&apos;entrée MIDI.</translation>
    </message>
    <message>
        <source>MIDI Setup</source>
        <translation>Configuration MIDI</translation>
    </message>
    <message>
        <source>The MIDI system the devices are found on</source>
        <translation>Le système MIDI sur lequel les périphériques sont recherchés</translation>
    </message>
    <message>
        <source>The device that plays the MIDI slots</source>
        <translation>Le périphérique qui joue les emplacements MIDI</translation>
    </message>
    <message>
        <source>The keyboard or controller that plays the pads</source>
        <translation>Le clavier ou contrôleur qui joue les pads</translation>
    </message>
    <message>
        <source>Test MIDI Out</source>
        <translation>Tester la sortie MIDI</translation>
    </message>
    <message>
        <source>Hold to sound middle C on the MIDI Out device</source>
        <translation>Maintenir pour jouer le do central sur le périphérique de sortie MIDI</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Plus d&apos;infos</translation>
    </message>
    <message>
        <source>Explains the choices</source>
        <translation>Explique les choix</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Store the devices and open them</source>
        <translation>Enregistrer les périphériques et les ouvrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Leave the devices as they were</source>
        <translation>Laisser les périphériques inchangés</translation>
    </message>
    <message>
        <source>MIDI System</source>
        <translation>Système MIDI</translation>
    </message>
    <message>
        <source>MIDI Out Driver</source>
        <translation>Pilote de sortie MIDI</translation>
    </message>
    <message>
        <source>MIDI In Driver</source>
        <translation>Pilote d&apos;entrée MIDI</translation>
    </message>
</context>
<context>
    <name>oq::MidiSubsystem</name>
    <message>
        <source>MIDI Setup</source>
        <translation>Configuration MIDI</translation>
    </message>
    <message>
        <source>All Sounds Off</source>
        <translation>Couper tous les sons</translation>
    </message>
</context>
<context>
    <name>oq::MidiSystem</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Uses %1 now</source>
        <translation>Utilise %1 actuellement</translation>
    </message>
    <message>
        <source>no JACK server runs</source>
        <translation>aucun serveur JACK ne tourne</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer</source>
        <translation>il n&apos;y a pas de séquenceur ALSA</translation>
    </message>
    <message>
        <source>no JACK server runs and there is no ALSA sequencer</source>
        <translation>aucun serveur JACK ne tourne et il n&apos;y a pas de séquenceur ALSA</translation>
    </message>
</context>
<context>
    <name>oq::NullAudioDevice</name>
    <message>
        <source>no sound device</source>
        <translation>aucun périphérique audio</translation>
    </message>
    <message>
        <source>no recording device</source>
        <translation>aucun périphérique d&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>oq::PadControls</name>
    <message>
        <source>Play Wave Sound Once - Can retrigger</source>
        <translation>Jouer le son wave une fois - redéclenchable</translation>
    </message>
    <message>
        <source>Play Wave Sound Once - No retrigger</source>
        <translation>Jouer le son wave une fois - non redéclenchable</translation>
    </message>
    <message>
        <source>Play Wave Sound Looped - Hold to play</source>
        <translation>Jouer le son wave en boucle - maintenir pour jouer</translation>
    </message>
    <message>
        <source>Play Wave Sound Looped - Toggle On/Off</source>
        <translation>Jouer le son wave en boucle - marche/arrêt</translation>
    </message>
</context>
<context>
    <name>oq::PadStrip</name>
    <message>
        <source>Pan: centre</source>
        <translation>Panoramique : centre</translation>
    </message>
    <message>
        <source>Pan: %1 %2 dB</source>
        <translation>Panoramique : %1 %2 dB</translation>
    </message>
    <message>
        <source>L</source>
        <translation>G</translation>
    </message>
    <message>
        <source>R</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Volume: %1 dB</source>
        <translation>Volume : %1 dB</translation>
    </message>
    <message>
        <source>Frequency: the file&apos;s own rate</source>
        <translation>Fréquence : la fréquence propre du fichier</translation>
    </message>
    <message>
        <source>Frequency: %1 Hz</source>
        <translation>Fréquence : %1 Hz</translation>
    </message>
    <message>
        <source>MIDI note</source>
        <translation>Note MIDI</translation>
    </message>
    <message>
        <source>Wave sound</source>
        <translation>Son wave</translation>
    </message>
    <message>
        <source>MIDI / Wave</source>
        <translation>MIDI / Wave</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Fréq.</translation>
    </message>
    <message>
        <source>Select Wave File</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vélocité</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Douce</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Dure</translation>
    </message>
    <message>
        <source>Level at velocity 1</source>
        <translation>Niveau à la vélocité 1</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Choke group</source>
        <translation>Groupe d&apos;étouffement</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Vel</source>
        <translation>Vél.</translation>
    </message>
    <message>
        <source>Choke</source>
        <translation>Étouff.</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>Lin</translation>
    </message>
    <message>
        <source>Velocity: off. The pad plays at its volume however hard it is hit</source>
        <translation>Vélocité : désactivée. Le pad joue à son volume quelle que soit la force de la frappe</translation>
    </message>
    <message>
        <source>Velocity: linear, from %1 dB at velocity 1 to full level at 127</source>
        <translation>Vélocité : linéaire, de %1 dB à la vélocité 1 au niveau plein à 127</translation>
    </message>
    <message>
        <source>Velocity: soft curve, from %1 dB at velocity 1 to full level at 127</source>
        <translation>Vélocité : courbe douce, de %1 dB à la vélocité 1 au niveau plein à 127</translation>
    </message>
    <message>
        <source>Velocity: hard curve, from %1 dB at velocity 1 to full level at 127</source>
        <translation>Vélocité : courbe dure, de %1 dB à la vélocité 1 au niveau plein à 127</translation>
    </message>
    <message>
        <source>Choke group: none. This pad never stops another</source>
        <translation>Groupe d&apos;étouffement : aucun. Ce pad n&apos;arrête jamais un autre</translation>
    </message>
    <message>
        <source>Choke group %1: starting this pad stops the other pads of the group</source>
        <translation>Groupe d&apos;étouffement %1 : ce pad arrête à son départ les autres pads du groupe</translation>
    </message>
</context>
<context>
    <name>oq::PadsSubsystem</name>
    <message>
        <source>Global MIDI Transpose</source>
        <translation>Transposition MIDI globale</translation>
    </message>
    <message>
        <source>Tranpose Semitone Down</source>
        <translation>Transposer d&apos;un demi-ton vers le bas</translation>
    </message>
    <message>
        <source>Transpose Semitone Up</source>
        <translation>Transposer d&apos;un demi-ton vers le haut</translation>
    </message>
    <message>
        <source>Global MIDI Velocity Change</source>
        <translation>Changement global de vélocité MIDI</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Diminuer</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Augmenter</translation>
    </message>
</context>
<context>
    <name>oq::PianoKey</name>
    <message>
        <source>Note %1</source>
        <translation>Note %1</translation>
    </message>
</context>
<context>
    <name>oq::PickersSubsystem</name>
    <message>
        <source>Global Instrument Change</source>
        <translation>Changement global d&apos;instrument</translation>
    </message>
</context>
<context>
    <name>oq::PreferencesSubsystem</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>oq::PulseContext</name>
    <message>
        <source>no PulseAudio server answers</source>
        <translation>aucun serveur PulseAudio ne répond</translation>
    </message>
    <message>
        <source>no PulseAudio main loop</source>
        <translation>pas de boucle principale PulseAudio</translation>
    </message>
    <message>
        <source>the PulseAudio main loop did not start</source>
        <translation>la boucle principale PulseAudio n&apos;a pas démarré</translation>
    </message>
    <message>
        <source>no PulseAudio context</source>
        <translation>pas de contexte PulseAudio</translation>
    </message>
    <message>
        <source>the PulseAudio server did not answer in time</source>
        <translation>le serveur PulseAudio n&apos;a pas répondu à temps</translation>
    </message>
</context>
<context>
    <name>oq::PulseStream</name>
    <message>
        <source>output</source>
        <translation>de sortie</translation>
    </message>
    <message>
        <source>input</source>
        <translation>d&apos;entrée</translation>
    </message>
    <message>
        <source>PulseAudio offers no %1 device</source>
        <translation>PulseAudio n&apos;offre aucun périphérique %1</translation>
    </message>
    <message>
        <source>no %1 device &quot;%2&quot;</source>
        <translation>aucun périphérique %1 « %2 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a stereo device</source>
        <translation>« %1 » n&apos;est pas un périphérique stéréo</translation>
    </message>
    <message>
        <source>the PulseAudio stream did not start (%1)</source>
        <translation>le flux PulseAudio n&apos;a pas démarré (%1)</translation>
    </message>
</context>
<context>
    <name>oq::Recorder</name>
    <message>
        <source>Already recording: Stop ends the take.</source>
        <translation>Enregistrement déjà en cours : Arrêt termine la prise.</translation>
    </message>
    <message>
        <source>Stop the playback before recording.</source>
        <translation>Arrêtez la lecture avant d&apos;enregistrer.</translation>
    </message>
    <message>
        <source>The recording could not start: %1</source>
        <translation>L&apos;enregistrement n&apos;a pas pu démarrer : %1</translation>
    </message>
    <message>
        <source>The recording stopped by itself: %1
What was recorded up to then is kept as Recording %2.</source>
        <translation>L&apos;enregistrement s&apos;est arrêté de lui-même : %1
Ce qui a été enregistré jusque-là est conservé comme prise %2.</translation>
    </message>
    <message>
        <source>No file to play</source>
        <translation>Aucun fichier à lire</translation>
    </message>
    <message>
        <source>Please record a new wave file...</source>
        <translation>Veuillez enregistrer un nouveau fichier wave...</translation>
    </message>
    <message>
        <source>Stop the recording before trashing it.</source>
        <translation>Arrêtez l&apos;enregistrement avant de le jeter.</translation>
    </message>
    <message>
        <source>Stop the playback before trashing the take.</source>
        <translation>Arrêtez la lecture avant de jeter la prise.</translation>
    </message>
    <message>
        <source>Are you sure you want to trash this recording?</source>
        <translation>Voulez-vous vraiment jeter cet enregistrement ?</translation>
    </message>
</context>
<context>
    <name>oq::RecorderPanel</name>
    <message>
        <source>Recorder</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Prise %1</translation>
    </message>
</context>
<context>
    <name>oq::RecorderSubsystem</name>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Recordings left from a run that ended unexpectedly were kept in:
%1</source>
        <translation>Les prises d&apos;une exécution terminée de façon inattendue ont été conservées dans :
%1</translation>
    </message>
    <message>
        <source>Silence Selected Region</source>
        <translation>Rendre muette la zone sélectionnée</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>oq::RotaryKnob</name>
    <message>
        <source>Knob</source>
        <translation>Bouton rotatif</translation>
    </message>
</context>
<context>
    <name>oq::RtAudioStream</name>
    <message>
        <source>no sound system chosen</source>
        <translation>aucun système audio choisi</translation>
    </message>
    <message>
        <source>%1 is not built in</source>
        <translation>%1 n&apos;est pas intégré</translation>
    </message>
    <message>
        <source>output</source>
        <translation>de sortie</translation>
    </message>
    <message>
        <source>input</source>
        <translation>d&apos;entrée</translation>
    </message>
    <message>
        <source>%1 offers no %2 device</source>
        <translation>%1 n&apos;offre aucun périphérique %2</translation>
    </message>
    <message>
        <source>no %1 device &quot;%2&quot;</source>
        <translation>aucun périphérique %1 « %2 »</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a stereo device</source>
        <translation>« %1 » n&apos;est pas un périphérique stéréo</translation>
    </message>
    <message>
        <source>the stream did not open</source>
        <translation>le flux ne s&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>the stream did not start</source>
        <translation>le flux n&apos;a pas démarré</translation>
    </message>
</context>
<context>
    <name>oq::RtMidiClient</name>
    <message>
        <source>There is no MIDI device %1</source>
        <translation>Il n&apos;y a pas de périphérique MIDI %1</translation>
    </message>
    <message>
        <source>Could not open </source>
        <translation>Impossible d&apos;ouvrir </translation>
    </message>
    <message>
        <source>No MIDI system (ALSA sequencer or JACK server) is available</source>
        <translation>Aucun système MIDI (séquenceur ALSA ou serveur JACK) n&apos;est disponible</translation>
    </message>
</context>
<context>
    <name>oq::SampleBuffer</name>
    <message>
        <source>&quot;%1&quot; %2</source>
        <translation>« %1 » %2</translation>
    </message>
    <message>
        <source>is too long: a sound may decode to at most %1 MiB</source>
        <translation>est trop long : un son décodé peut occuper au plus %1 Mio</translation>
    </message>
    <message>
        <source>was not decoded: the decode was cancelled</source>
        <translation>n&apos;a pas été décodé : le décodage a été annulé</translation>
    </message>
    <message>
        <source>cannot be decoded: </source>
        <translation>ne peut pas être décodé : </translation>
    </message>
    <message>
        <source>holds no sound</source>
        <translation>ne contient aucun son</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>cannot be opened: </source>
        <translation>ne peut pas être ouvert : </translation>
    </message>
    <message>
        <source>is not a sound file</source>
        <translation>n&apos;est pas un fichier son</translation>
    </message>
    <message>
        <source>does not fit in the memory left</source>
        <translation>ne tient pas dans la mémoire restante</translation>
    </message>
</context>
<context>
    <name>oq::SampleCache</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>oq::SetupFile</name>
    <message>
        <source>The setup file &quot;%1&quot; cannot be saved: %2.</source>
        <translation>Le fichier de configuration « %1 » ne peut pas être enregistré : %2.</translation>
    </message>
    <message>
        <source>The setup file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Le fichier de configuration « %1 » ne peut pas être ouvert : %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>oq::SetupFileFormat</name>
    <message>
        <source>block %1 (%2), slot %3</source>
        <translation>bloc %1 (%2), emplacement %3</translation>
    </message>
    <message>
        <source>the value in %1 is %2 bytes long, more than the %3 a setup file can hold</source>
        <translation>la valeur dans %1 fait %2 octets, plus que les %3 qu&apos;un fichier de configuration peut contenir</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it ends early in </source>
        <translation>il se termine prématurément dans </translation>
    </message>
    <message>
        <source>it holds a negative length (%1) in %2</source>
        <translation>il contient une longueur négative (%1) dans %2</translation>
    </message>
    <message>
        <source>it is not a setup file: %1 bytes follow the last value of block 21</source>
        <translation>ce n&apos;est pas un fichier de configuration : %1 octets suivent la dernière valeur du bloc 21</translation>
    </message>
</context>
<context>
    <name>oq::SoundcardMixer</name>
    <message>
        <source>no soundcard mixer on %1: %2</source>
        <translation>aucun mélangeur de carte son sur %1 : %2</translation>
    </message>
    <message>
        <source>no soundcard</source>
        <translation>aucune carte son</translation>
    </message>
    <message>
        <source>no PulseAudio server answers</source>
        <translation>aucun serveur PulseAudio ne répond</translation>
    </message>
</context>
<context>
    <name>oq::SoundcardSubsystem</name>
    <message>
        <source>Soundcard Volumes: %1</source>
        <translation>Volumes de la carte son : %1</translation>
    </message>
    <message>
        <source>Soundcard Volumes</source>
        <translation>Volumes de la carte son</translation>
    </message>
    <message>
        <source>Show Soundcard Mixer</source>
        <translation>Afficher le mélangeur de la carte son</translation>
    </message>
</context>
<context>
    <name>oq::StaffCanvas</name>
    <message>
        <source>Drag note up and down with the mouse, right click to test</source>
        <translation>Faites glisser la note vers le haut ou le bas avec la souris, clic droit pour tester</translation>
    </message>
</context>
<context>
    <name>oq::StartupDeviceCheck</name>
    <message>
        <source>No MIDI In ports detected</source>
        <translation>Aucun port d&apos;entrée MIDI détecté</translation>
    </message>
    <message>
        <source>No MIDI Out ports detected</source>
        <translation>Aucun port de sortie MIDI détecté</translation>
    </message>
    <message>
        <source>MIDI Settings change detected</source>
        <translation>Modification des réglages MIDI détectée</translation>
    </message>
    <message>
        <source>Please select your MIDI devices now...</source>
        <translation>Veuillez choisir vos périphériques MIDI maintenant...</translation>
    </message>
</context>
<context>
    <name>oq::StartupOptions</name>
    <message>
        <source>You&apos;re about to overwrite your work</source>
        <translation>Vous êtes sur le point d&apos;écraser votre travail</translation>
    </message>
    <message>
        <source>Do yo want to save your work first?</source>
        <translation>Voulez-vous d&apos;abord enregistrer votre travail ?</translation>
    </message>
</context>
<context>
    <name>oq::TakeEditor</name>
    <message>
        <source> Sec.</source>
        <translation> s</translation>
    </message>
    <message>
        <source>The take could not be saved: %1</source>
        <translation>La prise n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>The take could not be loaded: %1</source>
        <translation>La prise n&apos;a pas pu être chargée : %1</translation>
    </message>
</context>
<context>
    <name>oq::TakeExport</name>
    <message>
        <source>No file to save</source>
        <translation>Aucun fichier à enregistrer</translation>
    </message>
    <message>
        <source>Please record a wave file first...</source>
        <translation>Veuillez d&apos;abord enregistrer un fichier wave...</translation>
    </message>
    <message>
        <source>Cannot save while playing the file</source>
        <translation>Impossible d&apos;enregistrer pendant la lecture du fichier</translation>
    </message>
    <message>
        <source>Please stop the playback first...</source>
        <translation>Veuillez d&apos;abord arrêter la lecture...</translation>
    </message>
    <message>
        <source>Save Wave File</source>
        <translation>Enregistrer le fichier wave</translation>
    </message>
    <message>
        <source>%1 is the recording&apos;s own temporary file.</source>
        <translation>%1 est le fichier temporaire de la prise elle-même.</translation>
    </message>
    <message>
        <source>Specified file already exists</source>
        <translation>Le fichier indiqué existe déjà</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Écraser le fichier existant ?</translation>
    </message>
    <message>
        <source>Recording %1 could not be saved as %2:
%3

The recording is kept.</source>
        <translation>La prise %1 n&apos;a pas pu être enregistrée sous %2 :
%3

La prise est conservée.</translation>
    </message>
    <message>
        <source>Wave-Files(*.wav)|*.wav</source>
        <translation>Fichiers wave(*.wav)|*.wav</translation>
    </message>
</context>
<context>
    <name>oq::TakeStore</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>Impossible d&apos;écrire dans le dossier %1</translation>
    </message>
    <message>
        <source>Every take folder in %1 is in use</source>
        <translation>Tous les dossiers de prises dans %1 sont utilisés</translation>
    </message>
</context>
<context>
    <name>oq::TransportRow</name>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Jeter</translation>
    </message>
    <message>
        <source>Trash current recording</source>
        <translation>Jeter l&apos;enregistrement actuel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save current recording</source>
        <translation>Enregistrer la prise actuelle</translation>
    </message>
    <message>
        <source>Mono Recording</source>
        <translation>Enregistrement mono</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo Recording</source>
        <translation>Enregistrement stéréo</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Sample Rate 22kHz</source>
        <translation>Fréquence d&apos;échantillonnage 22 kHz</translation>
    </message>
    <message>
        <source>22k</source>
        <translation>22k</translation>
    </message>
    <message>
        <source>Sample Rate 11kHz</source>
        <translation>Fréquence d&apos;échantillonnage 11 kHz</translation>
    </message>
    <message>
        <source>11k</source>
        <translation>11k</translation>
    </message>
    <message>
        <source>Sample Rate 44kHz</source>
        <translation>Fréquence d&apos;échantillonnage 44 kHz</translation>
    </message>
    <message>
        <source>44k</source>
        <translation>44k</translation>
    </message>
</context>
<context>
    <name>oq::WaveFileIo</name>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2</source>
        <translation>« %1 » ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound file</source>
        <translation>« %1 » n&apos;est pas un fichier son</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read whole</source>
        <translation>« %1 » ne peut pas être lu en entier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: a wave file holds at most 4 GiB</source>
        <translation>« %1 » ne peut pas être enregistré : un fichier wave contient au plus 4 Gio</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved</source>
        <translation>« %1 » ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: it is being written to</source>
        <translation>« %1 » ne peut pas être enregistré : il est en cours d&apos;écriture</translation>
    </message>
</context>
<context>
    <name>oq::WaveFileSelection</name>
    <message>
        <source>the mp3 cannot be read</source>
        <translation>le mp3 ne peut pas être lu</translation>
    </message>
    <message>
        <source>the wave cannot be written there</source>
        <translation>le fichier wave ne peut pas être écrit à cet endroit</translation>
    </message>
    <message>
        <source>it is not an mp3 file</source>
        <translation>ce n&apos;est pas un fichier mp3</translation>
    </message>
    <message>
        <source>%1 could not be decoded into %2: %3</source>
        <translation>%1 n&apos;a pas pu être décodé en %2 : %3</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>%1

A pad plays wave, mp3, FLAC, Ogg and AIFF files only.</source>
        <translation>%1

Un pad ne joue que des fichiers wave, mp3, FLAC, Ogg et AIFF.</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>The sound file cannot be used for this pad:
</source>
        <translation>Le fichier son ne peut pas être utilisé pour ce pad :
</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Audio Files(*.wav;*.mp3;*.flac;*.ogg;*.aif;*.aiff)|*.wav;*.mp3;*.flac;*.ogg;*.aif;*.aiff</source>
        <translation>Fichiers audio(*.wav;*.mp3;*.flac;*.ogg;*.aif;*.aiff)|*.wav;*.mp3;*.flac;*.ogg;*.aif;*.aiff</translation>
    </message>
    <message>
        <source>Loading sound file.Please wait...</source>
        <translation>Chargement du fichier son. Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>oq::WaveFileWriter</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>L&apos;écriture de %1 a échoué : %2</translation>
    </message>
</context>
<context>
    <name>oq::WaveRecorder</name>
    <message>
        <source>Already recording.</source>
        <translation>Enregistrement déjà en cours.</translation>
    </message>
    <message>
        <source>Unsupported recording format: %1 channels at %2 Hz.</source>
        <translation>Format d&apos;enregistrement non pris en charge : %1 canaux à %2 Hz.</translation>
    </message>
    <message>
        <source>The recording device stopped.</source>
        <translation>Le périphérique d&apos;enregistrement s&apos;est arrêté.</translation>
    </message>
    <message>
        <source>The recording device stopped: %1</source>
        <translation>Le périphérique d&apos;enregistrement s&apos;est arrêté : %1</translation>
    </message>
</context>
<context>
    <name>oq::AudioConversionDialog</name>
    <message>
        <source>Audio File Conversion</source>
        <translation>Conversion de fichiers audio</translation>
    </message>
    <message>
        <source>Select type of conversion</source>
        <translation>Choisir le type de conversion</translation>
    </message>
    <message>
        <source>Create Mp3 file from Wave file</source>
        <translation>Créer un fichier Mp3 à partir d&apos;un fichier wave</translation>
    </message>
    <message>
        <source>Create Wave file from Mp3 file</source>
        <translation>Créer un fichier wave à partir d&apos;un fichier Mp3</translation>
    </message>
    <message>
        <source>Creates a new Mp3 file based on selected Wave file</source>
        <translation>Crée un nouveau fichier Mp3 à partir du fichier wave choisi</translation>
    </message>
    <message>
        <source>Creates a new Wave file based on selected Mp3 file</source>
        <translation>Crée un nouveau fichier wave à partir du fichier Mp3 choisi</translation>
    </message>
    <message>
        <source>Select Source (Existing) File</source>
        <translation>Choisir le fichier source (existant)</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select file to be converted</source>
        <translation>Choisir le fichier à convertir</translation>
    </message>
    <message>
        <source>Select file to be converted. It will be left intact after conversion. A new file will be created.</source>
        <translation>Choisissez le fichier à convertir. Il restera intact après la conversion. Un nouveau fichier sera créé.</translation>
    </message>
    <message>
        <source>Select Destination (New) File</source>
        <translation>Choisir le fichier de destination (nouveau)</translation>
    </message>
    <message>
        <source>Select file name for created file</source>
        <translation>Choisir le nom du fichier créé</translation>
    </message>
    <message>
        <source>Select name for a new file. If a new file already exists a warning will come up, otherwise a brand new file will be created.</source>
        <translation>Choisissez un nom pour le nouveau fichier. Si le fichier existe déjà, un avertissement s&apos;affichera ; sinon, un tout nouveau fichier sera créé.</translation>
    </message>
    <message>
        <source>Wave to Mp3  Options</source>
        <translation>Options wave vers Mp3</translation>
    </message>
    <message>
        <source>Applies compression to the new file. Created file is smaller if compression setting is high. Recommended for large audio files.</source>
        <translation>Applique une compression au nouveau fichier. Le fichier créé est plus petit si la compression est élevée. Recommandé pour les gros fichiers audio.</translation>
    </message>
    <message>
        <source>Mono Output</source>
        <translation>Sortie mono</translation>
    </message>
    <message>
        <source>Creates mono file</source>
        <translation>Crée un fichier mono</translation>
    </message>
    <message>
        <source>Stereo Output</source>
        <translation>Sortie stéréo</translation>
    </message>
    <message>
        <source>Creates stereo file</source>
        <translation>Crée un fichier stéréo</translation>
    </message>
    <message>
        <source>Mp3 Compression</source>
        <translation>Compression Mp3</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Mp3 to Wave Options</source>
        <translation>Options Mp3 vers wave</translation>
    </message>
    <message>
        <source>Creates a new Wave file with Left and Right channel in stereo</source>
        <translation>Crée un nouveau fichier wave avec les canaux gauche et droit en stéréo</translation>
    </message>
    <message>
        <source>Mono Output (mix Left and Right Channel)</source>
        <translation>Sortie mono (mélange des canaux gauche et droit)</translation>
    </message>
    <message>
        <source>Creates a new Wave file mixing left and right audio channel together into mono file</source>
        <translation>Crée un nouveau fichier wave en mélangeant les canaux gauche et droit en un fichier mono</translation>
    </message>
    <message>
        <source>Output Right Channel only</source>
        <translation>Sortir le canal droit seulement</translation>
    </message>
    <message>
        <source>Creates a new Wave file using information from the right channel only</source>
        <translation>Crée un nouveau fichier wave à partir du canal droit seulement</translation>
    </message>
    <message>
        <source>Output Left Channel only</source>
        <translation>Sortir le canal gauche seulement</translation>
    </message>
    <message>
        <source>Creates a new Wave file using information from the left channel only</source>
        <translation>Crée un nouveau fichier wave à partir du canal gauche seulement</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Créer un nouveau fichier</translation>
    </message>
    <message>
        <source>Converts selected file to a new file based on selection. If a new file exists a warning will come up.</source>
        <translation>Convertit le fichier choisi en un nouveau fichier selon la sélection. Si le nouveau fichier existe, un avertissement s&apos;affichera.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Étape %1</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Étape 4</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Étape 5</translation>
    </message>
    <message>
        <source>Step 6</source>
        <translation>Étape 6</translation>
    </message>
    <message>
        <source>The file is still being converted. Stop the conversion and close the window?</source>
        <translation>Le fichier est encore en cours de conversion. Arrêter la conversion et fermer la fenêtre ?</translation>
    </message>
    <message>
        <source>Wave  -&gt;  Mp3</source>
        <translation>Wave  -&gt;  Mp3</translation>
    </message>
    <message>
        <source>Mp3  -&gt;  Wave</source>
        <translation>Mp3  -&gt;  Wave</translation>
    </message>
    <message>
        <source>Wave files(*.wav)|*.wav</source>
        <translation>Fichiers wave(*.wav)|*.wav</translation>
    </message>
    <message>
        <source>Mp3 files(*.mp3)|*.mp3</source>
        <translation>Fichiers Mp3(*.mp3)|*.mp3</translation>
    </message>
    <message>
        <source>Please select file to be converted first...</source>
        <translation>Veuillez d&apos;abord choisir le fichier à convertir...</translation>
    </message>
    <message>
        <source>Select new filename</source>
        <translation>Choisir le nouveau nom de fichier</translation>
    </message>
    <message>
        <source>Please select a file be converted first...</source>
        <translation>Veuillez d&apos;abord choisir un fichier à convertir...</translation>
    </message>
    <message>
        <source>Destination file already exists. Overwrite existing file?</source>
        <translation>Le fichier de destination existe déjà. Écraser le fichier existant ?</translation>
    </message>
    <message>
        <source>Converting audio file. Please wait...</source>
        <translation>Conversion du fichier audio. Veuillez patienter...</translation>
    </message>
    <message>
        <source>File converted succesfully</source>
        <translation>Fichier converti avec succès</translation>
    </message>
    <message>
        <source>New file created succesfully.</source>
        <translation>Nouveau fichier créé avec succès.</translation>
    </message>
    <message>
        <source>Resampled from %1 Hz to %2 Hz, since an mp3 cannot hold %1 Hz.</source>
        <translation>Rééchantillonné de %1 Hz à %2 Hz, car un mp3 ne peut pas contenir %1 Hz.</translation>
    </message>
    <message>
        <source>Could not convert the file. Error code=</source>
        <translation>Impossible de convertir le fichier. Code d&apos;erreur=</translation>
    </message>
    <message>
        <source>Problem creating new file.</source>
        <translation>Problème lors de la création du nouveau fichier.</translation>
    </message>
</context>
<context>
    <name>oq::InstrumentPickerDialog</name>
    <message>
        <source>Select MIDI Instrument</source>
        <translation>Choisir un instrument MIDI</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Give every pad this instrument</source>
        <translation>Donner cet instrument à tous les pads</translation>
    </message>
    <message>
        <source>This will select a new</source>
        <translation>Ceci choisit un nouvel</translation>
    </message>
    <message>
        <source>MIDI Instrument</source>
        <translation>instrument MIDI</translation>
    </message>
    <message>
        <source>for every note.</source>
        <translation>pour chaque note.</translation>
    </message>
    <message>
        <source>Set Index</source>
        <translation>Définir l&apos;index</translation>
    </message>
    <message>
        <source>List Index</source>
        <translation>Index de liste</translation>
    </message>
</context>
<context>
    <name>oq::NotePickerDialog</name>
    <message>
        <source>Right click to test</source>
        <translation>Clic droit pour tester</translation>
    </message>
    <message>
        <source>Select MIDI Note, Instrument/Percussion</source>
        <translation>Choisir la note MIDI, l&apos;instrument/la percussion</translation>
    </message>
    <message>
        <source>Move note up and down by semitones</source>
        <translation>Déplacer la note vers le haut ou le bas par demi-tons</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Percussion</source>
        <translation>Percussion</translation>
    </message>
    <message>
        <source>Select MIDI Channel</source>
        <translation>Choisir le canal MIDI</translation>
    </message>
    <message>
        <source>Select MIDI Bank</source>
        <translation>Choisir la banque MIDI</translation>
    </message>
    <message>
        <source>Adjust MIDI Velocity</source>
        <translation>Régler la vélocité MIDI</translation>
    </message>
    <message>
        <source>Previous note</source>
        <translation>Note précédente</translation>
    </message>
    <message>
        <source>Next note</source>
        <translation>Note suivante</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Reset to Default Note</source>
        <translation>Revenir à la note par défaut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>MIDI Channel -double click to change to drum channel</source>
        <translation>Canal MIDI - double-clic pour passer au canal de percussion</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Scrub</source>
        <translation>Défiler</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Vélocité</translation>
    </message>
    <message>
        <source>Select Previous/Next Note</source>
        <translation>Choisir la note précédente/suivante</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Panoramique</translation>
    </message>
</context>
<context>
    <name>oq::SoundcardVolumesDialog</name>
    <message>
        <source>Soundcard Volumes</source>
        <translation>Volumes de la carte son</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>List the soundcard&apos;s playback lines</source>
        <translation>Lister les lignes de lecture de la carte son</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>List the soundcard&apos;s recording lines</source>
        <translation>Lister les lignes d&apos;enregistrement de la carte son</translation>
    </message>
    <message>
        <source>The soundcard&apos;s lines</source>
        <translation>Les lignes de la carte son</translation>
    </message>
    <message>
        <source>Adjust sound volume for currently selected</source>
        <translation>Régler le volume de la ligne sélectionnée</translation>
    </message>
    <message>
        <source>Balance between the left and the right side</source>
        <translation>Balance entre la gauche et la droite</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Silence the line</source>
        <translation>Rendre la ligne muette</translation>
    </message>
    <message>
        <source>The line&apos;s volume, 0 to 65535</source>
        <translation>Le volume de la ligne, de 0 à 65535</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the soundcard volumes</source>
        <translation>Fermer les volumes de la carte son</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>The volume Set Volume gives</source>
        <translation>Le volume que donne « Régler le volume »</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Régler le volume</translation>
    </message>
    <message>
        <source>Give the chosen playback line that volume</source>
        <translation>Donner ce volume à la ligne de lecture choisie</translation>
    </message>
    <message>
        <source>The playback line&apos;s number</source>
        <translation>Le numéro de la ligne de lecture</translation>
    </message>
    <message>
        <source>Each playback line&apos;s number and volume</source>
        <translation>Le numéro et le volume de chaque ligne de lecture</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Read the playback volumes again</source>
        <translation>Relire les volumes de lecture</translation>
    </message>
</context>
<context>
    <name>oq::StartupOptionsDialog</name>
    <message>
        <source>Startup Defaults</source>
        <translation>Valeurs par défaut au démarrage</translation>
    </message>
    <message>
        <source>Select MIDI Channel</source>
        <translation>Choisir le canal MIDI</translation>
    </message>
    <message>
        <source>Select MIDI Bank</source>
        <translation>Choisir la banque MIDI</translation>
    </message>
    <message>
        <source>Select MIDI Velocity</source>
        <translation>Choisir la vélocité MIDI</translation>
    </message>
    <message>
        <source>Select Metronome Sound</source>
        <translation>Choisir le son du métronome</translation>
    </message>
    <message>
        <source>Select Metronome Velocity</source>
        <translation>Choisir la vélocité du métronome</translation>
    </message>
    <message>
        <source>Accept new values and save</source>
        <translation>Accepter les nouvelles valeurs et enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>Quitter sans enregistrer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Restore initial settings</source>
        <translation>Restaurer les réglages initiaux</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>Canal MIDI</translation>
    </message>
    <message>
        <source>MIDI Bank</source>
        <translation>Banque MIDI</translation>
    </message>
    <message>
        <source>MIDI Velocity</source>
        <translation>Vélocité MIDI</translation>
    </message>
    <message>
        <source>MIDI Main Volume</source>
        <translation>Volume principal MIDI</translation>
    </message>
    <message>
        <source>MIDI Patch</source>
        <translation>Patch MIDI</translation>
    </message>
    <message>
        <source>Metronome Settings</source>
        <translation>Réglages du métronome</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
