#pragma once

// How a scenario INI text is read, as the engines that play it differ.
enum class eIniDialect {
    game10,     // the US 1.0 executable: ';' anywhere starts a comment
    noComments, // v1.07 as OpenDUNE reads it: no comments, ";2=" is the key ";2" (atoi gives slot 0)
};
