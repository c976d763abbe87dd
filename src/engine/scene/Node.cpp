/*
 * Builds and changes the tree of nodes and keeps each node's effective activity in step with it. A
 * change of switch or parent goes through RefreshActivity, which first updates flags down the
 * subtree and then has the affected components reconcile their hooks. Attach and Detach maintain
 * the sibling lists, the Scene's root list among them, and raise the revision counts of the
 * ancestors.
 */
#include "engine/scene/Node.h"

#include <boost/core/demangle.hpp>

#include "engine/scene/ComponentCast.h"
#include "engine/scene/Scene.h"

namespace yumbo {

Node& Node::Create(std::string name, Node* parent) {
    Node& node = *new Node(std::move(name));
    node.Attach(parent);
    node._activeInHierarchy = !parent || parent->_activeInHierarchy;
    return node;
}

Node& Node::Instantiate(std::string name, const Template& build, Node* parent) {
    Node& node = Create(std::move(name), parent);
    node._template = build;
    node._building = true;
    // Components and children added by the template see an inactive node, so nothing wakes until
    // RefreshActivity below.
    node._activeInHierarchy = false;
    try {
        build(node);
    } catch (...) {
        // _building stays true, so that a half-built node cannot become active before it is
        // destroyed.
        Destroy(node);
        throw;
    }
    node._building = false;
    node.RefreshActivity();
    return node;
}

Node& Node::Instantiate(const Node& original, Node* parent) {
    if (!original._template) throw std::logic_error(original._name + " was not made from a template");
    const auto buildAlike = [&original](Node& node) {
        original._template(node);
        node.SetLocalPosition(original._position);
        node.SetLocalScale(original._scale);
        node.SetLocalRotation(original._rotation);
        node.SetActive(original._activeSelf);
    };
    Node& copy = Instantiate(original._name, buildAlike, parent);
    // Replaces buildAlike, whose reference to the original would dangle if this copy were itself
    // copied after the original is gone.
    copy._template = original._template;
    return copy;
}

Node::~Node() {
    Retire();
    while (!_components.empty()) {
        const auto last = std::move(_components.back());
        _components.pop_back();
    }
    while (!_children.empty()) {
        const std::unique_ptr<Node> last(_children.back());
        _children.pop_back();
    }
}

// Goes level by level, so a match nearer the roots wins; an inactive node hides everything below
// it.
Node* Node::FindWithTag(std::string_view tag) {
    std::vector<Node*> open = Local<Scene>().Roots();
    for (size_t i = 0; i < open.size(); ++i) {
        Node* node = open[i];
        if (!node->_activeInHierarchy) continue;
        if (node->_tag == tag) return node;
        open.insert(open.end(), node->_children.begin(), node->_children.end());
    }
    return nullptr;
}

void Node::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    NoteSubtreeChange();
    RefreshActivity();
}

// All flags change before any hook runs, so that a hook sees a consistent tree and may change it.
void Node::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    PropagateActivity(affected);
    for (const Ref<Component>& component : affected) {
        // Reconcile reads the flags as they are now, so a switch that an earlier hook has already
        // undone calls nothing here.
        if (component) component->Reconcile();
    }
}

void Node::PropagateActivity(std::vector<Ref<Component>>& affected) {
    const bool active = _activeSelf && !_building && (!_parent || _parent->_activeInHierarchy);
    // With its own result unchanged, nothing below can change either, since a child's flag follows
    // from its parent's.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.emplace_back(*component);
    for (Node* child : _children) child->PropagateActivity(affected);
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) throw std::logic_error(_name + " cannot become its own descendant");
    // These depend on the current parent, so they are read before Detach.
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const float rotation = Rotation();
    Detach();
    Attach(parent);
    Invalidate();
    if (worldPositionStays) {
        const Vec2 outer = parent ? parent->WorldScale() : Vec2{1, 1};
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Under a parent
        // flattened to zero the division has no answer, so the old local scale stays.
        if (outer.x != 0 && outer.y != 0) _scale = scale / outer;
        SetRotation(rotation);
        SetPosition(position);
    }
    RefreshActivity();
}

bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Node* Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    for (Node* child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        // Only the first child of a matching name is followed: for "a/b" with two children "a", a
        // "b" under the second is not found.
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node* Node::FindDeep(std::string_view name) {
    for (Node* child : _children) {
        if (child->_name == name) return child;
        if (Node* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const { return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin()); }

void Node::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without this node: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NoteSubtreeChange();
}

std::vector<Node*>& Node::Siblings() const { return _parent ? _parent->_children : Local<Scene>()._roots; }

void Node::Attach(Node* parent) {
    _parent = parent;
    Siblings().push_back(this);
    NoteSubtreeChange();
}

void Node::Detach() {
    std::erase(Siblings(), this);
    // Like Siblings above, this reads _parent, so the parent is cleared last.
    NoteSubtreeChange();
    _parent = nullptr;
}

void Node::NoteSubtreeChange() {
    for (Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent) ++ancestor->_subtreeRevision;
}

void Node::Adopt(std::unique_ptr<Component> component) {
    component->_node = this;
    _components.push_back(std::move(component));
    // On an active node Awake runs here, before Adopt returns to whoever added the component.
    _components.back()->Reconcile();
}

void* Node::Search(Caster cast, Scope scope) const {
    for (const auto& component : _components) {
        if (void* found = detail::CastRemembering(*component, cast)) return found;
    }
    if (scope == Scope::Self) return nullptr;
    if (scope == Scope::Parents) return _parent ? _parent->Search(cast, scope) : nullptr;
    for (const Node* child : _children) {
        // The starting node's own switch is not tested, only those of its descendants.
        if (scope == Scope::ActiveChildren && !child->_activeSelf) continue;
        if (void* found = child->Search(cast, scope)) return found;
    }
    return nullptr;
}

void Node::VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const {
    for (const auto& component : _components) visit(*component);
    for (const Node* child : _children) {
        if (includeInactive || child->_activeSelf) child->VisitComponents(includeInactive, visit);
    }
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(_name + " has no " + boost::core::demangle(type.name()));
}

void Destroy(Node& node) { Local<Scene>().Doom(node); }
void Destroy(Component& component) { Local<Scene>().Doom(component); }

}  // namespace yumbo
