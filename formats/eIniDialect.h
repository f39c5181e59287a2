#pragma once

// How a scenario text's lines are read: as the US 1.0 game reads them (";"
// starts a comment anywhere, long lines split), or without comments at all,
// as the v1.07 builds and the engines built after them do.
enum class eIniDialect { game10, noComments };
