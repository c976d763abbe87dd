#pragma once

#include <functional>
#include <string>

namespace yumbo {

class Node;

struct PoolDeclaration {
    std::string bundle;
    std::string name;  // of the pool and of its template
    int count = 1;
    bool isAutoExtend = true;
    bool dontInstantiateAtStartup = false;
};

// Declares a pool and the template that builds one of its nodes. Each feature calls this from its registration:
//
//     RegisterPool({.bundle = "particles", .name = "ParticleBomb", .count = 4}, BuildBombParticle);
void RegisterPool(PoolDeclaration pool, std::function<void(Node&)> build);

}  // namespace yumbo
