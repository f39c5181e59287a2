/*
 * Maps a stored list key to the label the lists show.
 */
#include "edit/shownListKey.h"

std::string shownListKey(const std::string& key)
{
    if (key.empty())
        return "new";
    return key.front() == ';' ? key + " (game slot 0)" : key;
}
