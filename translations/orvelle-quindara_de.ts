<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop instrument: sixteen pads that send MIDI notes or play wave sounds, an eight-take recorder and a MIDI metronome.</source>
        <translation>Ein Desktop-Instrument: sechzehn Pads, die MIDI-Noten senden oder Wave-Klänge spielen, ein Rekorder für acht Aufnahmen und ein MIDI-Metronom.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>A setup file (.set) to open.</source>
        <translation>Eine Setup-Datei (.set), die geöffnet wird.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>Setup files (*.set) |*.set</source>
        <translation>Setup-Dateien (*.set) |*.set</translation>
    </message>
    <message>
        <source>Arrange files (*.set) |*.set</source>
        <translation>Arrangement-Dateien (*.set) |*.set</translation>
    </message>
    <message>
        <source>Save changes to your file??</source>
        <translation>Änderungen an Ihrer Datei speichern?</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Tarvik Radio - Orvelle Quindara - </source>
        <translation>Tarvik Radio - Orvelle Quindara - </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>These sound files could not be loaded; their pads stay silent:

</source>
        <translation>Diese Klangdateien konnten nicht geladen werden; ihre Pads bleiben stumm:

</translation>
    </message>
    <message>
        <source>This file already exists. Replace existing file?</source>
        <translation>Diese Datei existiert bereits. Vorhandene Datei ersetzen?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Please save or trash any recorded material</source>
        <translation>Bitte speichern oder verwerfen Sie alle Aufnahmen</translation>
    </message>
    <message>
        <source>Do yo want to save any recorded material?</source>
        <translation>Möchten Sie die Aufnahmen speichern?</translation>
    </message>
    <message>
        <source>This setup file cannot be found:
%1</source>
        <translation>Diese Setup-Datei ist nicht zu finden:
%1</translation>
    </message>
    <message>
        <source>

It is taken off the recent files.</source>
        <translation>

Sie wird aus den zuletzt geöffneten Dateien entfernt.</translation>
    </message>
</context>
<context>
    <name>oq::AboutBox</name>
    <message>
        <source>Virtual recording studio, sound mixer and simple editor.</source>
        <translation>Virtuelles Aufnahmestudio, Mischpult und einfacher Editor.</translation>
    </message>
    <message>
        <source>Designed for simplicity and ease of use.</source>
        <translation>Auf Einfachheit und leichte Bedienung ausgelegt.</translation>
    </message>
    <message>
        <source>Up to 16 sounds (*.wav or *.mp3) can be loaded and played with various loop options.</source>
        <translation>Bis zu 16 Klänge (*.wav oder *.mp3) lassen sich laden und mit verschiedenen Schleifenoptionen spielen.</translation>
    </message>
    <message>
        <source>Basic MIDI functionality (In/Out) supports sounds and percussion of most soundcards</source>
        <translation>Grundlegende MIDI-Funktionen (Ein/Aus) unterstützen Klänge und Schlagzeug der meisten Soundkarten</translation>
    </message>
    <message>
        <source>Live recoding supports most common sample resolutions, stereo and mono mode.</source>
        <translation>Die Live-Aufnahme unterstützt die gängigsten Abtastauflösungen, Stereo- und Monobetrieb.</translation>
    </message>
    <message>
        <source>About Orvelle Quindara...</source>
        <translation>Über Orvelle Quindara...</translation>
    </message>
    <message>
        <source>Orvelle Quindara</source>
        <translation>Orvelle Quindara</translation>
    </message>
    <message>
        <source>Version 2.01. Rev.3.</source>
        <translation>Version 2.01. Rev.3.</translation>
    </message>
    <message>
        <source>Made by the Orvelle Quindara developers.</source>
        <translation>Entwickelt von den Orvelle-Quindara-Entwicklern.</translation>
    </message>
    <message>
        <source>Built with Qt %1.</source>
        <translation>Erstellt mit Qt %1.</translation>
    </message>
    <message>
        <source>Questions and reports: the project&apos;s issue tracker.</source>
        <translation>Fragen und Fehlerberichte: der Issue-Tracker des Projekts.</translation>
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
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>oq::Application</name>
    <message>
        <source>Loading sounds... %1%</source>
        <translation>Klänge werden geladen... %1%</translation>
    </message>
</context>
<context>
    <name>oq::AudioApi</name>
    <message>
        <source>no JACK server runs</source>
        <translation>kein JACK-Server läuft</translation>
    </message>
    <message>
        <source>no PulseAudio server answers</source>
        <translation>kein PulseAudio-Server antwortet</translation>
    </message>
    <message>
        <source>%1 %2 kHz %3 ms</source>
        <translation>%1 %2 kHz %3 ms</translation>
    </message>
    <message>
        <source>, no underruns</source>
        <translation>, keine Aussetzer</translation>
    </message>
    <message>
        <source>, 1 underrun</source>
        <translation>, 1 Aussetzer</translation>
    </message>
    <message>
        <source>, %1 underruns</source>
        <translation>, %1 Aussetzer</translation>
    </message>
</context>
<context>
    <name>oq::AudioEngine</name>
    <message>
        <source>Sound device stopped (%1): playing silently</source>
        <translation>Audiogerät angehalten (%1): Wiedergabe läuft stumm</translation>
    </message>
    <message>
        <source>Sound device could not be opened (%1): playing silently</source>
        <translation>Audiogerät konnte nicht geöffnet werden (%1): Wiedergabe läuft stumm</translation>
    </message>
    <message>
        <source>Recording device could not be opened (%1): recording silence</source>
        <translation>Aufnahmegerät konnte nicht geöffnet werden (%1): es wird Stille aufgenommen</translation>
    </message>
    <message>
        <source>Sound device back: %1</source>
        <translation>Audiogerät wieder da: %1</translation>
    </message>
</context>
<context>
    <name>oq::AudioSetupChoice</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Uses %1 now</source>
        <translation>Verwendet jetzt %1</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>Audio Setup</source>
        <translation>Audio-Einrichtung</translation>
    </message>
    <message>
        <source>The sound system the pads play through</source>
        <translation>Das Audiosystem, über das die Pads spielen</translation>
    </message>
    <message>
        <source>The device that plays the pads</source>
        <translation>Das Gerät, das die Pads wiedergibt</translation>
    </message>
    <message>
        <source>The device the recorder records from</source>
        <translation>Das Gerät, von dem der Rekorder aufnimmt</translation>
    </message>
    <message>
        <source>Frames per period: fewer play sooner, more are safer on a busy computer</source>
        <translation>Frames pro Periode: weniger spielen früher, mehr sind auf einem ausgelasteten Rechner sicherer</translation>
    </message>
    <message>
        <source>How long one period lasts</source>
        <translation>Wie lange eine Periode dauert</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Play a short tone through the sound device in use</source>
        <translation>Einen kurzen Ton über das verwendete Audiogerät spielen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Store the choice and restart the sound</source>
        <translation>Auswahl speichern und den Ton neu starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Leave the sound as it is</source>
        <translation>Den Ton so lassen, wie er ist</translation>
    </message>
    <message>
        <source>Audio API</source>
        <translation>Audio-API</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <source>Input Device</source>
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source> (the server reports %1 ms)</source>
        <translation> (der Server meldet %1 ms)</translation>
    </message>
</context>
<context>
    <name>oq::AudioSetupSubsystem</name>
    <message>
        <source>Audio Setup</source>
        <translation>Audio-Einrichtung</translation>
    </message>
</context>
<context>
    <name>oq::CapturePage</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Meter sensitivity</source>
        <translation>Empfindlichkeit der Anzeige</translation>
    </message>
</context>
<context>
    <name>oq::ChoiceDialog</name>
    <message>
        <source>Increase Volume (Amplify)</source>
        <translation>Lautstärke erhöhen (Verstärken)</translation>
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
        <translation>Stille am Cursor einfügen</translation>
    </message>
    <message>
        <source>3 Seconds</source>
        <translation>3 Sekunden</translation>
    </message>
    <message>
        <source>2 Seconds</source>
        <translation>2 Sekunden</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 Sekunde</translation>
    </message>
</context>
<context>
    <name>oq::ConversionSubsystem</name>
    <message>
        <source>Audio File Conversion</source>
        <translation>Audiodatei-Konvertierung</translation>
    </message>
</context>
<context>
    <name>oq::DesktopMixer</name>
    <message>
        <source>Cannot find Sound Volume Control.
Please consult your soundcard documentation.</source>
        <translation>Die Lautstärkeregelung wurde nicht gefunden.
Bitte sehen Sie in der Dokumentation Ihrer Soundkarte nach.</translation>
    </message>
</context>
<context>
    <name>oq::EditCommands</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>Stille</translation>
    </message>
    <message>
        <source>Insert Silence</source>
        <translation>Stille einfügen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Fade In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Fade Out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alles zeigen</translation>
    </message>
</context>
<context>
    <name>oq::EditPage</name>
    <message>
        <source>Start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
</context>
<context>
    <name>oq::EngineWaveChannels</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>no sound is loaded</source>
        <translation>kein Klang ist geladen</translation>
    </message>
</context>
<context>
    <name>oq::Fader</name>
    <message>
        <source>Fader</source>
        <translation>Schieberegler</translation>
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
        <translation>Keine zuletzt geöffneten Dateien</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>oq::GlobalMidiCommands</name>
    <message>
        <source>MIDI Transpose = </source>
        <translation>MIDI-Transponierung = </translation>
    </message>
</context>
<context>
    <name>oq::GmNames</name>
    <message>
        <source>Invalid MIDI Note</source>
        <translation>Ungültige MIDI-Note</translation>
    </message>
    <message>
        <source>Adaptive Input %1</source>
        <translation>Adaptiver Eingang %1</translation>
    </message>
    <message>
        <source>Note %1</source>
        <translation>Note %1</translation>
    </message>
    <message>
        <source>MIDI Instrument info not found...</source>
        <translation>MIDI-Instrumentinformationen nicht gefunden...</translation>
    </message>
    <message>
        <source>MIDI Drum info not found...</source>
        <translation>MIDI-Schlagzeuginformationen nicht gefunden...</translation>
    </message>
    <message>
        <source>Please reinstall Orvelle Quindara</source>
        <translation>Bitte installieren Sie Orvelle Quindara neu</translation>
    </message>
</context>
<context>
    <name>oq::InputDispatcher</name>
    <message>
        <source>Problem playing specified audio file

Pad note %1: %2</source>
        <translation>Problem beim Abspielen der angegebenen Audiodatei

Pad-Note %1: %2</translation>
    </message>
</context>
<context>
    <name>oq::JackMidi</name>
    <message>
        <source>There is no MIDI device %1</source>
        <translation>Es gibt kein MIDI-Gerät %1</translation>
    </message>
    <message>
        <source>Could not open </source>
        <translation>Konnte nicht geöffnet werden: </translation>
    </message>
</context>
<context>
    <name>oq::JackOutputDevice</name>
    <message>
        <source>no JACK server runs</source>
        <translation>kein JACK-Server läuft</translation>
    </message>
    <message>
        <source>JACK offers no output device</source>
        <translation>JACK bietet kein Ausgabegerät an</translation>
    </message>
    <message>
        <source>no output device &quot;%1&quot;</source>
        <translation>kein Ausgabegerät „%1“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a stereo device</source>
        <translation>„%1“ ist kein Stereogerät</translation>
    </message>
    <message>
        <source>the JACK server went away</source>
        <translation>der JACK-Server ist verschwunden</translation>
    </message>
    <message>
        <source>the program&apos;s JACK output is already playing</source>
        <translation>der JACK-Ausgang des Programms spielt bereits</translation>
    </message>
    <message>
        <source>could not connect to %1</source>
        <translation>Verbindung mit %1 nicht möglich</translation>
    </message>
</context>
<context>
    <name>oq::LevelMeter</name>
    <message>
        <source>Level meter</source>
        <translation>Pegelanzeige</translation>
    </message>
</context>
<context>
    <name>oq::LeverSwitch</name>
    <message>
        <source>Lever switch</source>
        <translation>Hebelschalter</translation>
    </message>
</context>
<context>
    <name>oq::LoopbackMidi</name>
    <message>
        <source>There is no MIDI device %1</source>
        <translation>Es gibt kein MIDI-Gerät %1</translation>
    </message>
</context>
<context>
    <name>oq::MainWindow</name>
    <message>
        <source>Tarvik Radio - Orvelle Quindara - Untitled</source>
        <translation>Tarvik Radio - Orvelle Quindara - Unbenannt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit Audio</source>
        <translation>Audio &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Control</source>
        <translation>&amp;Steuerung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>oq::Metronome</name>
    <message>
        <source>Metronome Speed = </source>
        <translation>Metronom-Tempo = </translation>
    </message>
    <message>
        <source> beats per minute</source>
        <translation> Schläge pro Minute</translation>
    </message>
    <message>
        <source>Link: 1 peer, %1 BPM</source>
        <translation>Link: 1 Teilnehmer, %1 BPM</translation>
    </message>
    <message>
        <source>Link: %1 peers, %2 BPM</source>
        <translation>Link: %1 Teilnehmer, %2 BPM</translation>
    </message>
</context>
<context>
    <name>oq::MetronomePanel</name>
    <message>
        <source>Metronome</source>
        <translation>Metronom</translation>
    </message>
    <message>
        <source>Metronome On/Off</source>
        <translation>Metronom ein/aus</translation>
    </message>
    <message>
        <source>Metronome Visual Indicator</source>
        <translation>Optische Metronom-Anzeige</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Metronome Sound On/Off</source>
        <translation>Metronom-Ton ein/aus</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Ableton Link On/Off</source>
        <translation>Ableton Link ein/aus</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Takt</translation>
    </message>
    <message>
        <source>MIDI Clock Out On/Off</source>
        <translation>MIDI-Clock-Ausgabe ein/aus</translation>
    </message>
</context>
<context>
    <name>oq::MetronomeSubsystem</name>
    <message>
        <source>Metronome</source>
        <translation>Metronom</translation>
    </message>
</context>
<context>
    <name>oq::MidiDeviceFollower</name>
    <message>
        <source>%1 device &quot;%2&quot; is gone</source>
        <translation>%1-Gerät „%2“ ist nicht mehr da</translation>
    </message>
    <message>
        <source>%1 device &quot;%2&quot; is back</source>
        <translation>%1-Gerät „%2“ ist wieder da</translation>
    </message>
    <message>
        <source>MIDI In</source>
        <translation>MIDI-Eingang</translation>
    </message>
    <message>
        <source>MIDI Out</source>
        <translation>MIDI-Ausgang</translation>
    </message>
</context>
<context>
    <name>oq::MidiSetup</name>
    <message>
        <source>No avaliable Midi In Devices detected</source>
        <translation>Keine verfügbaren MIDI-Eingabegeräte gefunden</translation>
    </message>
    <message>
        <source>No avaliable Midi Out Devices detected</source>
        <translation>Keine verfügbaren MIDI-Ausgabegeräte gefunden</translation>
    </message>
    <message>
        <source>MIDI Out is behind</source>
        <translation>MIDI-Ausgang hängt hinterher</translation>
    </message>
</context>
<context>
    <name>oq::MidiSetupDialog</name>
    <message>
        <source>The purpose of this setup is to enable Orvelle - Quindara software to communicate with the soundcard and any external MIDI controller like an electronic keyboard, digital piano or other similar device you might have connected to the computer.</source>
        <translation>Diese Einrichtung ermöglicht es der Software Orvelle - Quindara, mit der Soundkarte und externen MIDI-Controllern zu kommunizieren, etwa einem elektronischen Keyboard, einem Digitalpiano oder einem ähnlichen Gerät, das Sie an den Computer angeschlossen haben.</translation>
    </message>
    <message>
        <source>As the names and types of MIDI drivers vary from one computer to another you have to select the ones that works on your computer.</source>
        <translation>Da Namen und Arten der MIDI-Treiber von Computer zu Computer verschieden sind, müssen Sie diejenigen auswählen, die auf Ihrem Computer funktionieren.</translation>
    </message>
    <message>
        <source>To select MIDI Out driver choose one from the MIDI Out Driver selection box and click on the &quot;Test MIDI Out&quot; button. If you can hear the sound of a piano note you have found the right driver. Click &quot;Ok&quot; button to accept and save the MIDI settings.</source>
        <translation>Um den MIDI-Ausgangstreiber auszuwählen, wählen Sie einen im Auswahlfeld „MIDI-Ausgangstreiber“ und klicken Sie auf die Schaltfläche „MIDI-Ausgang testen“. Wenn Sie eine Klaviernote hören, haben Sie den richtigen Treiber gefunden. Klicken Sie auf „OK“, um die MIDI-Einstellungen zu übernehmen und zu speichern.</translation>
    </message>
    <message>
        <source>If you have got a MIDI device connected to the computer, please refer to the manual for your MIDI In driver details.</source>
        <translation>Wenn Sie ein MIDI-Gerät an den Computer angeschlossen haben, entnehmen Sie die Angaben zum MIDI-Eingangstreiber bitte dessen Handbuch.</translation>
    </message>
    <message>
        <source>If you haven&apos;t got any MIDI devices connected to the computer you don&apos;t have to select any MIDI In drivers.</source>
        <translation>Wenn kein MIDI-Gerät an den Computer angeschlossen ist, müssen Sie keinen MIDI-Eingangstreiber auswählen.</translation>
    </message>
    <message>
        <source>MIDI Setup</source>
        <translation>MIDI-Einrichtung</translation>
    </message>
    <message>
        <source>The MIDI system the devices are found on</source>
        <translation>Das MIDI-System, auf dem die Geräte gesucht werden</translation>
    </message>
    <message>
        <source>The device that plays the MIDI slots</source>
        <translation>Das Gerät, das die MIDI-Slots spielt</translation>
    </message>
    <message>
        <source>The keyboard or controller that plays the pads</source>
        <translation>Das Keyboard oder der Controller, der die Pads spielt</translation>
    </message>
    <message>
        <source>Test MIDI Out</source>
        <translation>MIDI-Ausgang testen</translation>
    </message>
    <message>
        <source>Hold to sound middle C on the MIDI Out device</source>
        <translation>Gedrückt halten, um das mittlere C auf dem MIDI-Ausgabegerät zu spielen</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Mehr Infos</translation>
    </message>
    <message>
        <source>Explains the choices</source>
        <translation>Erklärt die Auswahl</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Store the devices and open them</source>
        <translation>Geräte speichern und öffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Leave the devices as they were</source>
        <translation>Geräte unverändert lassen</translation>
    </message>
    <message>
        <source>MIDI System</source>
        <translation>MIDI-System</translation>
    </message>
    <message>
        <source>MIDI Out Driver</source>
        <translation>MIDI-Ausgangstreiber</translation>
    </message>
    <message>
        <source>MIDI In Driver</source>
        <translation>MIDI-Eingangstreiber</translation>
    </message>
</context>
<context>
    <name>oq::MidiSubsystem</name>
    <message>
        <source>MIDI Setup</source>
        <translation>MIDI-Einrichtung</translation>
    </message>
    <message>
        <source>All Sounds Off</source>
        <translation>Alle Klänge aus</translation>
    </message>
</context>
<context>
    <name>oq::MidiSystem</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Uses %1 now</source>
        <translation>Verwendet jetzt %1</translation>
    </message>
    <message>
        <source>no JACK server runs</source>
        <translation>kein JACK-Server läuft</translation>
    </message>
    <message>
        <source>there is no ALSA sequencer</source>
        <translation>es gibt keinen ALSA-Sequencer</translation>
    </message>
    <message>
        <source>no JACK server runs and there is no ALSA sequencer</source>
        <translation>kein JACK-Server läuft und es gibt keinen ALSA-Sequencer</translation>
    </message>
</context>
<context>
    <name>oq::NullAudioDevice</name>
    <message>
        <source>no sound device</source>
        <translation>kein Audiogerät</translation>
    </message>
    <message>
        <source>no recording device</source>
        <translation>kein Aufnahmegerät</translation>
    </message>
</context>
<context>
    <name>oq::PadControls</name>
    <message>
        <source>Play Wave Sound Once - Can retrigger</source>
        <translation>Wave-Klang einmal spielen - erneut auslösbar</translation>
    </message>
    <message>
        <source>Play Wave Sound Once - No retrigger</source>
        <translation>Wave-Klang einmal spielen - nicht erneut auslösbar</translation>
    </message>
    <message>
        <source>Play Wave Sound Looped - Hold to play</source>
        <translation>Wave-Klang in Schleife spielen - halten zum Spielen</translation>
    </message>
    <message>
        <source>Play Wave Sound Looped - Toggle On/Off</source>
        <translation>Wave-Klang in Schleife spielen - ein/aus umschalten</translation>
    </message>
</context>
<context>
    <name>oq::PadStrip</name>
    <message>
        <source>Pan: centre</source>
        <translation>Panorama: Mitte</translation>
    </message>
    <message>
        <source>Pan: %1 %2 dB</source>
        <translation>Panorama: %1 %2 dB</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Volume: %1 dB</source>
        <translation>Lautstärke: %1 dB</translation>
    </message>
    <message>
        <source>Frequency: the file&apos;s own rate</source>
        <translation>Frequenz: die eigene Rate der Datei</translation>
    </message>
    <message>
        <source>Frequency: %1 Hz</source>
        <translation>Frequenz: %1 Hz</translation>
    </message>
    <message>
        <source>MIDI note</source>
        <translation>MIDI-Note</translation>
    </message>
    <message>
        <source>Wave sound</source>
        <translation>Wave-Klang</translation>
    </message>
    <message>
        <source>MIDI / Wave</source>
        <translation>MIDI / Wave</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Pan</source>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Lautst.</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Select Wave File</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Anschlag</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Level at velocity 1</source>
        <translation>Pegel bei Anschlag 1</translation>
    </message>
    <message>
        <source>%1 dB</source>
        <translation>%1 dB</translation>
    </message>
    <message>
        <source>Choke group</source>
        <translation>Abschaltgruppe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Vel</source>
        <translation>Anschl.</translation>
    </message>
    <message>
        <source>Choke</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Lin</source>
        <translation>Lin</translation>
    </message>
    <message>
        <source>Velocity: off. The pad plays at its volume however hard it is hit</source>
        <translation>Anschlag: aus. Das Pad spielt mit seiner Lautstärke, wie fest es auch angeschlagen wird</translation>
    </message>
    <message>
        <source>Velocity: linear, from %1 dB at velocity 1 to full level at 127</source>
        <translation>Anschlag: linear, von %1 dB bei Anschlag 1 bis zum vollen Pegel bei 127</translation>
    </message>
    <message>
        <source>Velocity: soft curve, from %1 dB at velocity 1 to full level at 127</source>
        <translation>Anschlag: weiche Kurve, von %1 dB bei Anschlag 1 bis zum vollen Pegel bei 127</translation>
    </message>
    <message>
        <source>Velocity: hard curve, from %1 dB at velocity 1 to full level at 127</source>
        <translation>Anschlag: harte Kurve, von %1 dB bei Anschlag 1 bis zum vollen Pegel bei 127</translation>
    </message>
    <message>
        <source>Choke group: none. This pad never stops another</source>
        <translation>Abschaltgruppe: keine. Dieses Pad hält kein anderes an</translation>
    </message>
    <message>
        <source>Choke group %1: starting this pad stops the other pads of the group</source>
        <translation>Abschaltgruppe %1: Dieses Pad hält beim Start die anderen Pads der Gruppe an</translation>
    </message>
</context>
<context>
    <name>oq::PadsSubsystem</name>
    <message>
        <source>Global MIDI Transpose</source>
        <translation>Globale MIDI-Transponierung</translation>
    </message>
    <message>
        <source>Tranpose Semitone Down</source>
        <translation>Einen Halbton tiefer transponieren</translation>
    </message>
    <message>
        <source>Transpose Semitone Up</source>
        <translation>Einen Halbton höher transponieren</translation>
    </message>
    <message>
        <source>Global MIDI Velocity Change</source>
        <translation>Globale Änderung der MIDI-Anschlagstärke</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Verringern</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Erhöhen</translation>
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
        <translation>Instrument global ändern</translation>
    </message>
</context>
<context>
    <name>oq::PreferencesSubsystem</name>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
</context>
<context>
    <name>oq::PulseContext</name>
    <message>
        <source>no PulseAudio server answers</source>
        <translation>kein PulseAudio-Server antwortet</translation>
    </message>
    <message>
        <source>no PulseAudio main loop</source>
        <translation>keine PulseAudio-Hauptschleife</translation>
    </message>
    <message>
        <source>the PulseAudio main loop did not start</source>
        <translation>die PulseAudio-Hauptschleife ist nicht gestartet</translation>
    </message>
    <message>
        <source>no PulseAudio context</source>
        <translation>kein PulseAudio-Kontext</translation>
    </message>
    <message>
        <source>the PulseAudio server did not answer in time</source>
        <translation>der PulseAudio-Server hat nicht rechtzeitig geantwortet</translation>
    </message>
</context>
<context>
    <name>oq::PulseStream</name>
    <message>
        <source>output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>PulseAudio offers no %1 device</source>
        <translation>PulseAudio bietet kein %1gerät an</translation>
    </message>
    <message>
        <source>no %1 device &quot;%2&quot;</source>
        <translation>kein %1gerät „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a stereo device</source>
        <translation>„%1“ ist kein Stereogerät</translation>
    </message>
    <message>
        <source>the PulseAudio stream did not start (%1)</source>
        <translation>der PulseAudio-Stream ist nicht gestartet (%1)</translation>
    </message>
</context>
<context>
    <name>oq::Recorder</name>
    <message>
        <source>Already recording: Stop ends the take.</source>
        <translation>Es wird bereits aufgenommen: Stopp beendet die Aufnahme.</translation>
    </message>
    <message>
        <source>Stop the playback before recording.</source>
        <translation>Halten Sie vor der Aufnahme die Wiedergabe an.</translation>
    </message>
    <message>
        <source>The recording could not start: %1</source>
        <translation>Die Aufnahme konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>The recording stopped by itself: %1
What was recorded up to then is kept as Recording %2.</source>
        <translation>Die Aufnahme hat von selbst angehalten: %1
Das bis dahin Aufgenommene bleibt als Aufnahme %2 erhalten.</translation>
    </message>
    <message>
        <source>No file to play</source>
        <translation>Keine Datei zum Abspielen</translation>
    </message>
    <message>
        <source>Please record a new wave file...</source>
        <translation>Bitte nehmen Sie eine neue Wave-Datei auf...</translation>
    </message>
    <message>
        <source>Stop the recording before trashing it.</source>
        <translation>Halten Sie die Aufnahme an, bevor Sie sie verwerfen.</translation>
    </message>
    <message>
        <source>Stop the playback before trashing the take.</source>
        <translation>Halten Sie die Wiedergabe an, bevor Sie die Aufnahme verwerfen.</translation>
    </message>
    <message>
        <source>Are you sure you want to trash this recording?</source>
        <translation>Möchten Sie diese Aufnahme wirklich verwerfen?</translation>
    </message>
</context>
<context>
    <name>oq::RecorderPanel</name>
    <message>
        <source>Recorder</source>
        <translation>Rekorder</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Aufnahme %1</translation>
    </message>
</context>
<context>
    <name>oq::RecorderSubsystem</name>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Recordings left from a run that ended unexpectedly were kept in:
%1</source>
        <translation>Aufnahmen aus einem unerwartet beendeten Lauf wurden aufbewahrt in:
%1</translation>
    </message>
    <message>
        <source>Silence Selected Region</source>
        <translation>Ausgewählten Bereich stummschalten</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
</context>
<context>
    <name>oq::RotaryKnob</name>
    <message>
        <source>Knob</source>
        <translation>Drehknopf</translation>
    </message>
</context>
<context>
    <name>oq::RtAudioStream</name>
    <message>
        <source>no sound system chosen</source>
        <translation>kein Audiosystem gewählt</translation>
    </message>
    <message>
        <source>%1 is not built in</source>
        <translation>%1 ist nicht eingebaut</translation>
    </message>
    <message>
        <source>output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>%1 offers no %2 device</source>
        <translation>%1 bietet kein %2gerät an</translation>
    </message>
    <message>
        <source>no %1 device &quot;%2&quot;</source>
        <translation>kein %1gerät „%2“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a stereo device</source>
        <translation>„%1“ ist kein Stereogerät</translation>
    </message>
    <message>
        <source>the stream did not open</source>
        <translation>der Stream konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the stream did not start</source>
        <translation>der Stream ist nicht gestartet</translation>
    </message>
</context>
<context>
    <name>oq::RtMidiClient</name>
    <message>
        <source>There is no MIDI device %1</source>
        <translation>Es gibt kein MIDI-Gerät %1</translation>
    </message>
    <message>
        <source>Could not open </source>
        <translation>Konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>No MIDI system (ALSA sequencer or JACK server) is available</source>
        <translation>Kein MIDI-System (ALSA-Sequencer oder JACK-Server) verfügbar</translation>
    </message>
</context>
<context>
    <name>oq::SampleBuffer</name>
    <message>
        <source>&quot;%1&quot; %2</source>
        <translation>„%1“ %2</translation>
    </message>
    <message>
        <source>is too long: a sound may decode to at most %1 MiB</source>
        <translation>ist zu lang: ein Klang darf dekodiert höchstens %1 MiB groß sein</translation>
    </message>
    <message>
        <source>was not decoded: the decode was cancelled</source>
        <translation>wurde nicht dekodiert: das Dekodieren wurde abgebrochen</translation>
    </message>
    <message>
        <source>cannot be decoded: </source>
        <translation>kann nicht dekodiert werden: </translation>
    </message>
    <message>
        <source>holds no sound</source>
        <translation>enthält keinen Klang</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>cannot be opened: </source>
        <translation>kann nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>is not a sound file</source>
        <translation>ist keine Klangdatei</translation>
    </message>
    <message>
        <source>does not fit in the memory left</source>
        <translation>passt nicht in den verbleibenden Speicher</translation>
    </message>
</context>
<context>
    <name>oq::SampleCache</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
</context>
<context>
    <name>oq::SetupFile</name>
    <message>
        <source>The setup file &quot;%1&quot; cannot be saved: %2.</source>
        <translation>Die Setup-Datei „%1“ kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The setup file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Die Setup-Datei „%1“ kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>oq::SetupFileFormat</name>
    <message>
        <source>block %1 (%2), slot %3</source>
        <translation>Block %1 (%2), Slot %3</translation>
    </message>
    <message>
        <source>the value in %1 is %2 bytes long, more than the %3 a setup file can hold</source>
        <translation>der Wert in %1 ist %2 Bytes lang, mehr als die %3, die eine Setup-Datei aufnehmen kann</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it ends early in </source>
        <translation>sie endet vorzeitig in </translation>
    </message>
    <message>
        <source>it holds a negative length (%1) in %2</source>
        <translation>sie enthält eine negative Länge (%1) in %2</translation>
    </message>
    <message>
        <source>it is not a setup file: %1 bytes follow the last value of block 21</source>
        <translation>sie ist keine Setup-Datei: auf den letzten Wert von Block 21 folgen %1 Bytes</translation>
    </message>
</context>
<context>
    <name>oq::SoundcardMixer</name>
    <message>
        <source>no soundcard mixer on %1: %2</source>
        <translation>kein Soundkarten-Mixer auf %1: %2</translation>
    </message>
    <message>
        <source>no soundcard</source>
        <translation>keine Soundkarte</translation>
    </message>
    <message>
        <source>no PulseAudio server answers</source>
        <translation>kein PulseAudio-Server antwortet</translation>
    </message>
</context>
<context>
    <name>oq::SoundcardSubsystem</name>
    <message>
        <source>Soundcard Volumes: %1</source>
        <translation>Soundkarten-Lautstärken: %1</translation>
    </message>
    <message>
        <source>Soundcard Volumes</source>
        <translation>Soundkarten-Lautstärken</translation>
    </message>
    <message>
        <source>Show Soundcard Mixer</source>
        <translation>Soundkarten-Mixer anzeigen</translation>
    </message>
</context>
<context>
    <name>oq::StaffCanvas</name>
    <message>
        <source>Drag note up and down with the mouse, right click to test</source>
        <translation>Note mit der Maus nach oben und unten ziehen, Rechtsklick zum Testen</translation>
    </message>
</context>
<context>
    <name>oq::StartupDeviceCheck</name>
    <message>
        <source>No MIDI In ports detected</source>
        <translation>Keine MIDI-Eingänge gefunden</translation>
    </message>
    <message>
        <source>No MIDI Out ports detected</source>
        <translation>Keine MIDI-Ausgänge gefunden</translation>
    </message>
    <message>
        <source>MIDI Settings change detected</source>
        <translation>Geänderte MIDI-Einstellungen erkannt</translation>
    </message>
    <message>
        <source>Please select your MIDI devices now...</source>
        <translation>Bitte wählen Sie jetzt Ihre MIDI-Geräte...</translation>
    </message>
</context>
<context>
    <name>oq::StartupOptions</name>
    <message>
        <source>You&apos;re about to overwrite your work</source>
        <translation>Sie sind dabei, Ihre Arbeit zu überschreiben</translation>
    </message>
    <message>
        <source>Do yo want to save your work first?</source>
        <translation>Möchten Sie Ihre Arbeit zuerst speichern?</translation>
    </message>
</context>
<context>
    <name>oq::TakeEditor</name>
    <message>
        <source> Sec.</source>
        <translation> Sek.</translation>
    </message>
    <message>
        <source>The take could not be saved: %1</source>
        <translation>Die Aufnahme konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The take could not be loaded: %1</source>
        <translation>Die Aufnahme konnte nicht geladen werden: %1</translation>
    </message>
</context>
<context>
    <name>oq::TakeExport</name>
    <message>
        <source>No file to save</source>
        <translation>Keine Datei zum Speichern</translation>
    </message>
    <message>
        <source>Please record a wave file first...</source>
        <translation>Bitte nehmen Sie zuerst eine Wave-Datei auf...</translation>
    </message>
    <message>
        <source>Cannot save while playing the file</source>
        <translation>Speichern während der Wiedergabe nicht möglich</translation>
    </message>
    <message>
        <source>Please stop the playback first...</source>
        <translation>Bitte halten Sie zuerst die Wiedergabe an...</translation>
    </message>
    <message>
        <source>Save Wave File</source>
        <translation>Wave-Datei speichern</translation>
    </message>
    <message>
        <source>%1 is the recording&apos;s own temporary file.</source>
        <translation>%1 ist die eigene temporäre Datei der Aufnahme.</translation>
    </message>
    <message>
        <source>Specified file already exists</source>
        <translation>Die angegebene Datei existiert bereits</translation>
    </message>
    <message>
        <source>Overwrite existing file?</source>
        <translation>Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>Recording %1 could not be saved as %2:
%3

The recording is kept.</source>
        <translation>Aufnahme %1 konnte nicht als %2 gespeichert werden:
%3

Die Aufnahme bleibt erhalten.</translation>
    </message>
    <message>
        <source>Wave-Files(*.wav)|*.wav</source>
        <translation>Wave-Dateien(*.wav)|*.wav</translation>
    </message>
</context>
<context>
    <name>oq::TakeStore</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write in the folder %1</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Every take folder in %1 is in use</source>
        <translation>Jeder Aufnahmeordner in %1 ist belegt</translation>
    </message>
</context>
<context>
    <name>oq::TransportRow</name>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Trash current recording</source>
        <translation>Aktuelle Aufnahme verwerfen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save current recording</source>
        <translation>Aktuelle Aufnahme speichern</translation>
    </message>
    <message>
        <source>Mono Recording</source>
        <translation>Mono-Aufnahme</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo Recording</source>
        <translation>Stereo-Aufnahme</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Sample Rate 22kHz</source>
        <translation>Abtastrate 22 kHz</translation>
    </message>
    <message>
        <source>22k</source>
        <translation>22k</translation>
    </message>
    <message>
        <source>Sample Rate 11kHz</source>
        <translation>Abtastrate 11 kHz</translation>
    </message>
    <message>
        <source>11k</source>
        <translation>11k</translation>
    </message>
    <message>
        <source>Sample Rate 44kHz</source>
        <translation>Abtastrate 44 kHz</translation>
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
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a sound file</source>
        <translation>„%1“ ist keine Klangdatei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read whole</source>
        <translation>„%1“ kann nicht vollständig gelesen werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: a wave file holds at most 4 GiB</source>
        <translation>„%1“ kann nicht gespeichert werden: eine Wave-Datei fasst höchstens 4 GiB</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved</source>
        <translation>„%1“ kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: it is being written to</source>
        <translation>„%1“ kann nicht gespeichert werden: die Datei wird gerade beschrieben</translation>
    </message>
</context>
<context>
    <name>oq::WaveFileSelection</name>
    <message>
        <source>the mp3 cannot be read</source>
        <translation>die MP3-Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the wave cannot be written there</source>
        <translation>die Wave-Datei kann dort nicht geschrieben werden</translation>
    </message>
    <message>
        <source>it is not an mp3 file</source>
        <translation>es ist keine MP3-Datei</translation>
    </message>
    <message>
        <source>%1 could not be decoded into %2: %3</source>
        <translation>%1 konnte nicht nach %2 dekodiert werden: %3</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1

A pad plays wave, mp3, FLAC, Ogg and AIFF files only.</source>
        <translation>%1

Ein Pad spielt nur Wave-, MP3-, FLAC-, Ogg- und AIFF-Dateien.</translation>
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
        <translation>Die Klangdatei kann für dieses Pad nicht verwendet werden:
</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Audio Files(*.wav;*.mp3;*.flac;*.ogg;*.aif;*.aiff)|*.wav;*.mp3;*.flac;*.ogg;*.aif;*.aiff</source>
        <translation>Audiodateien(*.wav;*.mp3;*.flac;*.ogg;*.aif;*.aiff)|*.wav;*.mp3;*.flac;*.ogg;*.aif;*.aiff</translation>
    </message>
    <message>
        <source>Loading sound file.Please wait...</source>
        <translation>Klangdatei wird geladen. Bitte warten...</translation>
    </message>
</context>
<context>
    <name>oq::WaveFileWriter</name>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Writing %1 failed: %2</source>
        <translation>Schreiben von %1 fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>oq::WaveRecorder</name>
    <message>
        <source>Already recording.</source>
        <translation>Es wird bereits aufgenommen.</translation>
    </message>
    <message>
        <source>Unsupported recording format: %1 channels at %2 Hz.</source>
        <translation>Nicht unterstütztes Aufnahmeformat: %1 Kanäle mit %2 Hz.</translation>
    </message>
    <message>
        <source>The recording device stopped.</source>
        <translation>Das Aufnahmegerät hat angehalten.</translation>
    </message>
    <message>
        <source>The recording device stopped: %1</source>
        <translation>Das Aufnahmegerät hat angehalten: %1</translation>
    </message>
</context>
<context>
    <name>oq::AudioConversionDialog</name>
    <message>
        <source>Audio File Conversion</source>
        <translation>Audiodatei-Konvertierung</translation>
    </message>
    <message>
        <source>Select type of conversion</source>
        <translation>Art der Konvertierung wählen</translation>
    </message>
    <message>
        <source>Create Mp3 file from Wave file</source>
        <translation>MP3-Datei aus Wave-Datei erstellen</translation>
    </message>
    <message>
        <source>Create Wave file from Mp3 file</source>
        <translation>Wave-Datei aus MP3-Datei erstellen</translation>
    </message>
    <message>
        <source>Creates a new Mp3 file based on selected Wave file</source>
        <translation>Erstellt eine neue MP3-Datei aus der gewählten Wave-Datei</translation>
    </message>
    <message>
        <source>Creates a new Wave file based on selected Mp3 file</source>
        <translation>Erstellt eine neue Wave-Datei aus der gewählten MP3-Datei</translation>
    </message>
    <message>
        <source>Select Source (Existing) File</source>
        <translation>Quelldatei (vorhanden) wählen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Select file to be converted</source>
        <translation>Zu konvertierende Datei wählen</translation>
    </message>
    <message>
        <source>Select file to be converted. It will be left intact after conversion. A new file will be created.</source>
        <translation>Wählen Sie die zu konvertierende Datei. Sie bleibt nach der Konvertierung unverändert. Es wird eine neue Datei erstellt.</translation>
    </message>
    <message>
        <source>Select Destination (New) File</source>
        <translation>Zieldatei (neu) wählen</translation>
    </message>
    <message>
        <source>Select file name for created file</source>
        <translation>Dateinamen für die erstellte Datei wählen</translation>
    </message>
    <message>
        <source>Select name for a new file. If a new file already exists a warning will come up, otherwise a brand new file will be created.</source>
        <translation>Wählen Sie einen Namen für die neue Datei. Existiert die Datei bereits, erscheint eine Warnung, andernfalls wird eine ganz neue Datei erstellt.</translation>
    </message>
    <message>
        <source>Wave to Mp3  Options</source>
        <translation>Optionen Wave nach MP3</translation>
    </message>
    <message>
        <source>Applies compression to the new file. Created file is smaller if compression setting is high. Recommended for large audio files.</source>
        <translation>Komprimiert die neue Datei. Bei hoher Kompression wird die erstellte Datei kleiner. Empfohlen für große Audiodateien.</translation>
    </message>
    <message>
        <source>Mono Output</source>
        <translation>Mono-Ausgabe</translation>
    </message>
    <message>
        <source>Creates mono file</source>
        <translation>Erstellt eine Monodatei</translation>
    </message>
    <message>
        <source>Stereo Output</source>
        <translation>Stereo-Ausgabe</translation>
    </message>
    <message>
        <source>Creates stereo file</source>
        <translation>Erstellt eine Stereodatei</translation>
    </message>
    <message>
        <source>Mp3 Compression</source>
        <translation>MP3-Kompression</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Mp3 to Wave Options</source>
        <translation>Optionen MP3 nach Wave</translation>
    </message>
    <message>
        <source>Creates a new Wave file with Left and Right channel in stereo</source>
        <translation>Erstellt eine neue Wave-Datei mit linkem und rechtem Kanal in Stereo</translation>
    </message>
    <message>
        <source>Mono Output (mix Left and Right Channel)</source>
        <translation>Mono-Ausgabe (linken und rechten Kanal mischen)</translation>
    </message>
    <message>
        <source>Creates a new Wave file mixing left and right audio channel together into mono file</source>
        <translation>Erstellt eine neue Wave-Datei, in der linker und rechter Kanal zu Mono gemischt sind</translation>
    </message>
    <message>
        <source>Output Right Channel only</source>
        <translation>Nur rechten Kanal ausgeben</translation>
    </message>
    <message>
        <source>Creates a new Wave file using information from the right channel only</source>
        <translation>Erstellt eine neue Wave-Datei nur aus dem rechten Kanal</translation>
    </message>
    <message>
        <source>Output Left Channel only</source>
        <translation>Nur linken Kanal ausgeben</translation>
    </message>
    <message>
        <source>Creates a new Wave file using information from the left channel only</source>
        <translation>Erstellt eine neue Wave-Datei nur aus dem linken Kanal</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Create a new file</source>
        <translation>Eine neue Datei erstellen</translation>
    </message>
    <message>
        <source>Converts selected file to a new file based on selection. If a new file exists a warning will come up.</source>
        <translation>Konvertiert die gewählte Datei gemäß der Auswahl in eine neue Datei. Existiert die neue Datei bereits, erscheint eine Warnung.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
    <message>
        <source>Step 4</source>
        <translation>Schritt 4</translation>
    </message>
    <message>
        <source>Step 5</source>
        <translation>Schritt 5</translation>
    </message>
    <message>
        <source>Step 6</source>
        <translation>Schritt 6</translation>
    </message>
    <message>
        <source>The file is still being converted. Stop the conversion and close the window?</source>
        <translation>Die Datei wird noch konvertiert. Konvertierung abbrechen und Fenster schließen?</translation>
    </message>
    <message>
        <source>Wave  -&gt;  Mp3</source>
        <translation>Wave  -&gt;  MP3</translation>
    </message>
    <message>
        <source>Mp3  -&gt;  Wave</source>
        <translation>MP3  -&gt;  Wave</translation>
    </message>
    <message>
        <source>Wave files(*.wav)|*.wav</source>
        <translation>Wave-Dateien(*.wav)|*.wav</translation>
    </message>
    <message>
        <source>Mp3 files(*.mp3)|*.mp3</source>
        <translation>MP3-Dateien(*.mp3)|*.mp3</translation>
    </message>
    <message>
        <source>Please select file to be converted first...</source>
        <translation>Bitte wählen Sie zuerst die zu konvertierende Datei...</translation>
    </message>
    <message>
        <source>Select new filename</source>
        <translation>Neuen Dateinamen wählen</translation>
    </message>
    <message>
        <source>Please select a file be converted first...</source>
        <translation>Bitte wählen Sie zuerst eine zu konvertierende Datei...</translation>
    </message>
    <message>
        <source>Destination file already exists. Overwrite existing file?</source>
        <translation>Die Zieldatei existiert bereits. Vorhandene Datei überschreiben?</translation>
    </message>
    <message>
        <source>Converting audio file. Please wait...</source>
        <translation>Audiodatei wird konvertiert. Bitte warten...</translation>
    </message>
    <message>
        <source>File converted succesfully</source>
        <translation>Datei erfolgreich konvertiert</translation>
    </message>
    <message>
        <source>New file created succesfully.</source>
        <translation>Neue Datei erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>Resampled from %1 Hz to %2 Hz, since an mp3 cannot hold %1 Hz.</source>
        <translation>Von %1 Hz auf %2 Hz umgerechnet, da eine MP3-Datei keine %1 Hz fassen kann.</translation>
    </message>
    <message>
        <source>Could not convert the file. Error code=</source>
        <translation>Die Datei konnte nicht konvertiert werden. Fehlercode=</translation>
    </message>
    <message>
        <source>Problem creating new file.</source>
        <translation>Problem beim Erstellen der neuen Datei.</translation>
    </message>
</context>
<context>
    <name>oq::InstrumentPickerDialog</name>
    <message>
        <source>Select MIDI Instrument</source>
        <translation>MIDI-Instrument wählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Give every pad this instrument</source>
        <translation>Allen Pads dieses Instrument geben</translation>
    </message>
    <message>
        <source>This will select a new</source>
        <translation>Damit wählen Sie ein neues</translation>
    </message>
    <message>
        <source>MIDI Instrument</source>
        <translation>MIDI-Instrument</translation>
    </message>
    <message>
        <source>for every note.</source>
        <translation>für jede Note.</translation>
    </message>
    <message>
        <source>Set Index</source>
        <translation>Index setzen</translation>
    </message>
    <message>
        <source>List Index</source>
        <translation>Listenindex</translation>
    </message>
</context>
<context>
    <name>oq::NotePickerDialog</name>
    <message>
        <source>Right click to test</source>
        <translation>Rechtsklick zum Testen</translation>
    </message>
    <message>
        <source>Select MIDI Note, Instrument/Percussion</source>
        <translation>MIDI-Note, Instrument/Schlagzeug wählen</translation>
    </message>
    <message>
        <source>Move note up and down by semitones</source>
        <translation>Note in Halbtonschritten nach oben und unten verschieben</translation>
    </message>
    <message>
        <source>Instrument</source>
        <translation>Instrument</translation>
    </message>
    <message>
        <source>Percussion</source>
        <translation>Schlagzeug</translation>
    </message>
    <message>
        <source>Select MIDI Channel</source>
        <translation>MIDI-Kanal wählen</translation>
    </message>
    <message>
        <source>Select MIDI Bank</source>
        <translation>MIDI-Bank wählen</translation>
    </message>
    <message>
        <source>Adjust MIDI Velocity</source>
        <translation>MIDI-Anschlagstärke einstellen</translation>
    </message>
    <message>
        <source>Previous note</source>
        <translation>Vorherige Note</translation>
    </message>
    <message>
        <source>Next note</source>
        <translation>Nächste Note</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Reset to Default Note</source>
        <translation>Auf Standardnote zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>MIDI Channel -double click to change to drum channel</source>
        <translation>MIDI-Kanal - Doppelklick wechselt auf den Schlagzeugkanal</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Scrub</source>
        <translation>Scrubben</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Anschlag</translation>
    </message>
    <message>
        <source>Select Previous/Next Note</source>
        <translation>Vorherige/nächste Note wählen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Panning</source>
        <translation>Panorama</translation>
    </message>
</context>
<context>
    <name>oq::SoundcardVolumesDialog</name>
    <message>
        <source>Soundcard Volumes</source>
        <translation>Soundkarten-Lautstärken</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>List the soundcard&apos;s playback lines</source>
        <translation>Die Wiedergabekanäle der Soundkarte auflisten</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>List the soundcard&apos;s recording lines</source>
        <translation>Die Aufnahmekanäle der Soundkarte auflisten</translation>
    </message>
    <message>
        <source>The soundcard&apos;s lines</source>
        <translation>Die Kanäle der Soundkarte</translation>
    </message>
    <message>
        <source>Adjust sound volume for currently selected</source>
        <translation>Lautstärke des ausgewählten Kanals einstellen</translation>
    </message>
    <message>
        <source>Balance between the left and the right side</source>
        <translation>Balance zwischen linker und rechter Seite</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Silence the line</source>
        <translation>Den Kanal stummschalten</translation>
    </message>
    <message>
        <source>The line&apos;s volume, 0 to 65535</source>
        <translation>Die Lautstärke des Kanals, 0 bis 65535</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the soundcard volumes</source>
        <translation>Soundkarten-Lautstärken schließen</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Fehlersuche</translation>
    </message>
    <message>
        <source>The volume Set Volume gives</source>
        <translation>Die Lautstärke, die „Lautstärke setzen“ einstellt</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Lautstärke setzen</translation>
    </message>
    <message>
        <source>Give the chosen playback line that volume</source>
        <translation>Dem gewählten Wiedergabekanal diese Lautstärke geben</translation>
    </message>
    <message>
        <source>The playback line&apos;s number</source>
        <translation>Die Nummer des Wiedergabekanals</translation>
    </message>
    <message>
        <source>Each playback line&apos;s number and volume</source>
        <translation>Nummer und Lautstärke jedes Wiedergabekanals</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Read the playback volumes again</source>
        <translation>Die Wiedergabelautstärken neu einlesen</translation>
    </message>
</context>
<context>
    <name>oq::StartupOptionsDialog</name>
    <message>
        <source>Startup Defaults</source>
        <translation>Startvorgaben</translation>
    </message>
    <message>
        <source>Select MIDI Channel</source>
        <translation>MIDI-Kanal wählen</translation>
    </message>
    <message>
        <source>Select MIDI Bank</source>
        <translation>MIDI-Bank wählen</translation>
    </message>
    <message>
        <source>Select MIDI Velocity</source>
        <translation>MIDI-Anschlagstärke wählen</translation>
    </message>
    <message>
        <source>Select Metronome Sound</source>
        <translation>Metronom-Klang wählen</translation>
    </message>
    <message>
        <source>Select Metronome Velocity</source>
        <translation>Metronom-Anschlagstärke wählen</translation>
    </message>
    <message>
        <source>Accept new values and save</source>
        <translation>Neue Werte übernehmen und speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Exit without saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore initial settings</source>
        <translation>Ursprüngliche Einstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>MIDI Channel</source>
        <translation>MIDI-Kanal</translation>
    </message>
    <message>
        <source>MIDI Bank</source>
        <translation>MIDI-Bank</translation>
    </message>
    <message>
        <source>MIDI Velocity</source>
        <translation>MIDI-Anschlagstärke</translation>
    </message>
    <message>
        <source>MIDI Main Volume</source>
        <translation>MIDI-Hauptlautstärke</translation>
    </message>
    <message>
        <source>MIDI Patch</source>
        <translation>MIDI-Patch</translation>
    </message>
    <message>
        <source>Metronome Settings</source>
        <translation>Metronom-Einstellungen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
