// The jars that stand together, and go together once the last has been collected. Its jars share it.
#pragma once

#include <memory>
#include <vector>

namespace yumbo {

class JamJar;

class JamJarShelf : public std::enable_shared_from_this<JamJarShelf> {
public:
    void AddJamJar(JamJar& jar);
    // Takes over the other shelf's jars.
    void AddShelf(JamJarShelf& otherShelf);
    void JamJarCollected();
    bool IsAllJamJarsCollected() const;

private:
    void DestroyShelf();

    std::vector<JamJar*> _jams;
};

}  // namespace yumbo
