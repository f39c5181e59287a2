#pragma once

#include <string>

// A member of an archive with its bytes: what a writer is given and what a
// rewrite of an archive keeps of the members it leaves alone.
struct PakMember {
    std::string name;  // as the directory holds it (or will), case kept
    std::string bytes;
};
