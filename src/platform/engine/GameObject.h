#pragma once
// The scene graph: a tree of named nodes carrying components.
//
// Ownership: a parent owns its children (shared_ptr); a root is owned by the context's Scene
// (objects "in the scene") or by whoever made it detached (prefab templates, see Prefab.h).
// Code that keeps a node beyond the current call keeps a GameObjectRef (weak): it reads null once
// the node is destroyed, so "is it still alive" is always a safe question.
//
// Destruction is deferred: destroy() (Engine.h) takes effect at the frame's destroy point, so an
// object may destroy itself or its parent from inside a callback and stays valid until the
// callback returns. At that point the node leaves its parent, its subtree is marked destroyed,
// every component's onDestroy() runs, and every GameObjectRef to the subtree reads null.
//
// Components never call context services from their destructor: the context may already be
// going away when the last node is freed.

#include "platform/engine/Context.h"
#include "platform/engine/Math.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class GameObject;

// Base of every component. A component belongs to exactly one object for its whole life.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The name under which the component is found by name (getComponent("Text")) and shown in
    // tree dumps. Built-in names are listed in docs/engine.md.
    virtual std::string_view typeName() const = 0;
    // A fresh copy for instantiate(): data fields copied, runtime listeners not. nullptr means
    // "not copied" (runtime-only components such as the host's window component).
    virtual std::unique_ptr<Component> clone() const { return nullptr; }
    // Runs once when the owning object is destroyed, before it leaves its parent.
    virtual void onDestroy() {}

    GameObject& gameObject() const { return *owner_; }

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

// A weak handle to a node: get() is null once the node is destroyed or freed. Keep the ref, not
// the raw pointer get() gives: that pointer is only good until the next destroy point.
class GameObjectRef {
public:
    GameObjectRef() = default;
    explicit GameObjectRef(const std::shared_ptr<GameObject>& object) : object_(object) {}

    GameObject* get() const;
    std::shared_ptr<GameObject> lock() const;
    bool alive() const { return get() != nullptr; }
    explicit operator bool() const { return alive(); }
    GameObject* operator->() const { return get(); }
    // Only on a live ref.
    GameObject& operator*() const { return *get(); }
    void reset() { object_.reset(); }
    // True when both refer to the same node (also once it is dead).
    bool sameAs(const GameObjectRef& other) const {
        return !object_.owner_before(other.object_) && !other.object_.owner_before(object_);
    }

private:
    std::weak_ptr<GameObject> object_;
};

class GameObject : public std::enable_shared_from_this<GameObject> {
    struct Key {};

public:
    // Use create() / createDetached(); the key keeps the constructor private in effect.
    GameObject(Key, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new node under parent (appended last), or a new root of the current context's scene
    // when parent is null.
    static std::shared_ptr<GameObject> create(std::string name, GameObject* parent = nullptr);
    // A new root that is not part of the scene (prefab templates, clones before placing).
    static std::shared_ptr<GameObject> createDetached(std::string name);

    // ---- identity and state
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The node's own flag.
    bool activeSelf() const { return active_; }
    void setActive(bool active) { active_ = active; }
    // The node and every ancestor are active (and it is not destroyed).
    bool activeInHierarchy() const;
    // Set at the destroy point (or by destroyImmediate); a destroyed node is never revived.
    bool isDestroyed() const { return destroyed_; }
    // The node's root is a scene root (not a prefab template or a detached clone).
    bool inScene() const;

    GameObjectRef ref() { return GameObjectRef(shared_from_this()); }
    std::shared_ptr<GameObject> shared() { return shared_from_this(); }

    // ---- hierarchy
    GameObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    // nullptr when out of range.
    GameObject* child(std::size_t index) const;
    // The first direct child of that name, or nullptr.
    GameObject* findChild(std::string_view name) const;
    // The node at a slash-separated path below this one ("nodeList/list/View/Content"); names may
    // contain spaces and are matched exactly, the first child of a name wins. "" is this node.
    // nullptr when any step is missing (inactive nodes are found too).
    GameObject* find(std::string_view path) const;
    // Moves the node under parent at index (-1: last). A null parent makes it a root: a scene
    // root when it was in the scene, else a detached root. Moving a node under itself or one of
    // its descendants is refused (logged) and changes nothing. Local position, scale and
    // rotation are kept as they are.
    void setParent(GameObject* parent, int index = -1);
    // Position among its siblings (0 = first, drawn first); for roots, among the scene roots.
    int siblingIndex() const;
    void setSiblingIndex(int index);  // clamped to the valid range
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();
    // Slash-separated path from ancestor (exclusive) down to this node; the full path from the
    // root when ancestor is null or not an ancestor. Used in error messages and dumps.
    std::string pathFrom(const GameObject* ancestor = nullptr) const;
    bool isDescendantOf(const GameObject& ancestor) const;

    // ---- local transform and layout
    const Vec3& position() const { return position_; }
    void setPosition(const Vec3& p) { position_ = p; }
    const Vec3& scale() const { return scale_; }
    void setScale(const Vec3& s) { scale_ = s; }
    // Euler angles in degrees.
    const Vec3& rotation() const { return rotation_; }
    void setRotation(const Vec3& r) { rotation_ = r; }
    // The node's layout rectangle (width, height). Every node has one; there is no separate
    // rectangle component.
    const Vec2& size() const { return size_; }
    void setSize(const Vec2& s) { size_ = s; }

    // ---- components
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        attach(std::move(component));
        return result;
    }
    // Attaches a component made elsewhere (prefab readers, clones).
    Component& addComponent(std::unique_ptr<Component> component);
    // The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* getComponent() const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        }
        return nullptr;
    }
    // The first component whose typeName() is name, or nullptr.
    Component* getComponent(std::string_view typeName) const;
    // This node's and every descendant's components of type T, depth first in child order.
    template <class T>
    std::vector<T*> getComponentsInChildren() const {
        std::vector<T*> out;
        collect(out);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Removes (and frees) one component; false when it is not on this node. Do not call it on a
    // component whose code is running.
    bool removeComponent(Component& component);

private:
    friend class Engine;
    friend class Scene;

    void attach(std::unique_ptr<Component> component);
    void detachFromParent();
    void markDestroyed();
    template <class T>
    void collect(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        }
        for (const auto& child : children_) child->collect(out);
    }

    std::string name_;
    bool active_ = true;
    bool destroyed_ = false;
    bool sceneRoot_ = false;  // a root held by the Scene
    GameObject* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 position_{};
    Vec3 scale_ = Vec3::one();
    Vec3 rotation_{};
    Vec2 size_{};
};

// The roots of the running scene, owned by the context (engine::scene).
class Scene {
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // A path whose first step is a root's name ("UIRoot/Canvas"); nullptr when missing.
    GameObject* find(std::string_view path) const;

private:
    friend class GameObject;
    friend std::shared_ptr<GameObject> instantiate(const GameObject& original, GameObject* parent);
    void addRoot(std::shared_ptr<GameObject> root, int index = -1);
    std::shared_ptr<GameObject> removeRoot(GameObject& root);
    std::vector<std::shared_ptr<GameObject>> roots_;
};

inline constexpr Singleton<Scene> scene{};

// A deep copy of original and its subtree (names, flags, transforms, layout, cloneable
// components; no listeners), placed under parent (last), or a new scene root when parent is null.
// Copying a destroyed node logs an error and gives nullptr.
std::shared_ptr<GameObject> instantiate(const GameObject& original, GameObject* parent = nullptr);

// Destroys the node at the frame's destroy point, or at the first destroy point delay seconds
// from now (real time since start). Destroying twice keeps the earlier time. Defined in
// Engine.cpp (the context's lifetime manager).
void destroy(GameObject& object, double delay = 0.0);
// Destroys the node now: leaves its parent, subtree marked destroyed, onDestroy runs. Only for
// code that is not inside a callback of the node or an iteration over its parent's children.
void destroyImmediate(GameObject& object);

// The node's position on screen: its local position through every ancestor's position and scale
// (rotation is left out).
Vec3 screenPosition(const GameObject& node);
// Places the node so that it shows at `screen`, whatever its parent.
void setScreenPosition(GameObject& node, const Vec3& screen);

}  // namespace engine
