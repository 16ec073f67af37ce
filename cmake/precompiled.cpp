// The file the shared precompiled headers are made with (cmake/PrecompiledHeaders.cmake).
