// A row of the team chat. The chat makes rows of four kinds, and reuses those that are switched off.
#pragma once

#include <cstdint>
#include <string>

namespace yumbo {

class Node;

// Leave and Delete are only sub-kinds of a notice, whose kind is Join.
enum class TypeChatTeam { RequestLife, RequestJoin, Message, Join, Leave, Delete };

class IChatElement {
public:
    virtual ~IChatElement() = default;

    virtual Node& Transform() const = 0;
    virtual TypeChatTeam GetTypeChat() const = 0;
    // -1 for a notice.
    virtual int64_t SenderId() const = 0;
    virtual void SetSenderName(const std::string& name) = 0;
    // Rewrites what is put together from several texts.
    virtual void OnLocalize() = 0;
};

}  // namespace yumbo
