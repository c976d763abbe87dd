// A place in the scene's tree: a transform, children and components. Its parent owns it, and the scene owns the roots.
// Destroying one takes effect at the end of the frame, so a reference is good for a frame and a Ref for ever.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace yumbo {

// A template: builds children and components on a fresh node and wires their fields. Nothing wakes until it returns.
using Template = std::function<void(Node&)>;

class Node final : public Object {
public:
    // Null makes a root.
    static Node& Create(std::string name, Node* parent = nullptr);
    static Node& Instantiate(std::string name, const Template& build, Node* parent = nullptr);
    // A fresh instance of the template that `original` was made from, placed and switched as it is.
    static Node& Instantiate(const Node& original, Node* parent);
    Node& AddChild(std::string name) { return Create(std::move(name), this); }
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // The first active node with that tag, or null.
    static Node* FindWithTag(std::string_view tag);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsDoomed() const { return _doomed; }

    // The tree. Children() must not be iterated while something may add, move or re-parent a child.
    Node* Parent() const { return _parent; }
    void SetParent(Node* parent, bool worldPositionStays = true);
    bool IsChildOf(const Node& ancestor) const;
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(static_cast<size_t>(index)); }
    // By a path of names such as "Body/Eye"; the empty path is the node itself.
    Node* Find(std::string_view path);
    // The first descendant of that name, depth first.
    Node* FindDeep(std::string_view name);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    // Changes whenever a node below this one is added, removed, reordered or switched on or off.
    uint32_t SubtreeRevision() const { return _subtreeRevision; }

    // The transform, relative to the parent.
    Vec2 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec2 position);
    Vec2 LocalScale() const { return _scale; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    // Rotation about the x and y axes in degrees, as when a card is flipped.
    Vec2 Tilt() const { return _tilt; }
    void SetTilt(Vec2 degrees);
    // A shift on top of the local position, for clips that move a node which something else places.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset);

    // The transform in the world.
    const Affine& WorldTransform() const;
    Vec2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 WorldScale() const;
    Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
    Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

    // Multiplies the alpha of everything drawn at and below this node.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity);
    float WorldOpacity() const;

    // Components. On an active node a new one wakes at once. T may be an interface wherever one is looked for.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(std::unique_ptr<Component>(component));
        return *component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    template <class T>
    T* Get() const {
        return static_cast<T*>(Search(&Cast<T>, Scope::Self));
    }
    // Throws if there is none.
    template <class T>
    T& Require() const {
        if (T* found = Get<T>()) return *found;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    // These look at the node itself first.
    template <class T>
    T* GetInParent() const {
        return static_cast<T*>(Search(&Cast<T>, Scope::Parents));
    }
    template <class T>
    T* GetInChildren(bool includeInactive = true) const {
        return static_cast<T*>(Search(&Cast<T>, includeInactive ? Scope::Children : Scope::ActiveChildren));
    }
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = true) const {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
        });
        return found;
    }

private:
    friend class Scene;

    enum class Scope { Self, Parents, Children, ActiveChildren };
    using Caster = void* (*)(Component*);

    explicit Node(std::string name) : _name(std::move(name)) {}

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }
    void* Search(Caster cast, Scope scope) const;
    void VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void Adopt(std::unique_ptr<Component> component);

    std::vector<Node*>& Siblings() const;
    void Attach(Node* parent);
    void Detach();
    void NoteSubtreeChange();
    void RefreshActivity();
    void PropagateActivity(std::vector<Ref<Component>>& affected);
    void Invalidate();

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    std::vector<Node*> _children;  // owned
    std::vector<std::unique_ptr<Component>> _components;
    Template _template;

    Vec2 _position{0, 0};
    Vec2 _offset{0, 0};
    Vec2 _scale{1, 1};
    Vec2 _tilt{0, 0};
    float _rotation = 0;
    float _opacity = 1;
    uint32_t _subtreeRevision = 0;
    mutable Affine _world;
    mutable float _worldOpacity = 1;
    mutable bool _stale = true;  // implies that all descendants are stale

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _building = false;
    bool _doomed = false;
};

// Both take effect at the end of the frame.
void Destroy(Node& node);
void Destroy(Component& component);

}  // namespace yumbo
