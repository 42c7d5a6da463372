#pragma once
// Where the program finds its resource folder (fontconfig file, artwork).
// Qt-free, so that main can use it before any Qt object exists.

#include <string>

namespace pawlodge {

// The first of: $PAWLODGE_RESOURCE_DIR; "resources" beside the program;
// "../share/pawlodge/resources" from the program's folder (an installed
// program); the source tree's resources folder this build came from.
std::string ResourceDir();

// Points fontconfig at resources/fonts.conf (the substitutes of the faces the
// pages and the main screen ask for), unless FONTCONFIG_FILE is set already.
// Must run before the QGuiApplication exists.
void UseBundledFontConfig();

}  // namespace pawlodge
