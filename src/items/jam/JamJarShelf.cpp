/*
 * Merges shelves as jars find their neighbours, and destroys the jars together once all are
 * collected.
 */
#include "items/jam/JamJarShelf.h"

#include <algorithm>
#include <utility>

#include "items/jam/JamJar.h"

namespace yumbo {

void JamJarShelf::AddJamJar(JamJar& jar) {
    _jams.push_back(&jar);
    jar.SetShelf(shared_from_this());
}

void JamJarShelf::AddShelf(JamJarShelf& otherShelf) {
    // In a 2 x 2 block three joins unite the four jars, so the fourth join meets its own shelf.
    if (&otherShelf == this) return;
    // The other shelf ends with the last jar that leaves it.
    for (JamJar* jar : std::exchange(otherShelf._jams, {})) AddJamJar(*jar);
}

bool JamJarShelf::IsAllJamJarsCollected() const { return std::ranges::all_of(_jams, &JamJar::IsCollected); }

void JamJarShelf::JamJarCollected() {
    if (IsAllJamJarsCollected()) DestroyShelf();
}

void JamJarShelf::DestroyShelf() {
    // The list is emptied first, so the loop runs over its own copy.
    for (JamJar* jar : std::exchange(_jams, {})) jar->DestroyItem(true, true);
}

}  // namespace yumbo
