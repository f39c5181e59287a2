#pragma once

#include "formats/PakMember.h"

#include <cstdint>
#include <vector>

// The archive holding the members in this order, in the layout PakFile reads:
// the directory with each member's offset and name, its zero end marker, then
// the members' bytes back to back with nothing between them.
//
// Throws formats::Exception (location "PakWriter") for a name PakFile or the
// game could not take back (empty, above 255 bytes, a NUL, a control byte, a
// path separator or drive colon), for two members whose names differ at most
// in case (a reader finds only the first), and for an archive larger than
// formats::archiveSizeLimit.
std::vector<uint8_t> encodePak(const std::vector<PakMember>& members);

// The reason the name cannot be a member's name, or "" when it can.
std::string pakMemberNameProblem(const std::string& name);
