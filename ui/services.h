#pragma once
// Everything the program needs from its surroundings, in one bundle.

#include "ui/clock.h"
#include "ui/collator.h"
#include "ui/desk.h"
#include "ui/file_system.h"
#include "ui/printer.h"
#include "ui/random.h"
#include "ui/settings.h"

namespace pawlodge {

struct Services {
    Desk& desk;
    Printer& printer;
    Settings& settings;
    FileSystem& files;
    Clock& clock;
    Random& random;
    const Collator& collator;
};

}  // namespace pawlodge
