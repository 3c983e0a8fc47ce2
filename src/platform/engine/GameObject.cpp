/*
 * Builds and edits the node tree that the scene graph is made of, and copies and searches it.
 * Links run both ways: a strong pointer down in children_ or in the scene's roots_, and a raw
 * parent_ pointer up, so a move has to change both sides. Placement goes through setParent, which
 * detaches a node and then inserts it under a parent or hands it to the scene; sceneRoot_ marks a
 * node held by the scene. Destruction is a flag that markDestroyed sets down a subtree, and weak
 * refs test that flag as well as the node's lifetime.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Context.h"
#include "platform/engine/Log.h"

#include <algorithm>

namespace engine {

// ---- GameObjectRef

GameObject* GameObjectRef::get() const {
    // The owner of the lock is the tree or the scene, so the raw pointer stays valid until the
    // node is destroyed at a destroy point (which only happens between callbacks).
    auto p = object_.lock();
    // Another holder's shared_ptr can keep the memory of a destroyed node alive, so a successful
    // lock is not enough and the flag is tested too.
    if (!p || p->isDestroyed()) return nullptr;
    return p.get();
}

// Unlike get(), the result keeps the node's memory alive across a destroy point, though
// isDestroyed() may turn true while it is held.
std::shared_ptr<GameObject> GameObjectRef::lock() const {
    auto p = object_.lock();
    if (!p || p->isDestroyed()) return nullptr;
    return p;
}

// ---- GameObject

GameObject::GameObject(Key, std::string name) : name_(std::move(name)) {}

// A child that someone else still holds survives as a detached root.
GameObject::~GameObject() {
    // Children go with their parent; they must not point back at a freed node meanwhile.
    for (auto& c : children_) c->parent_ = nullptr;
}

std::shared_ptr<GameObject> GameObject::create(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(Key{}, std::move(name));
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(object);
    } else {
        // This path needs a current context, while creating under a parent does not.
        Context::current().get<Scene>().addRoot(object);
    }
    return object;
}

std::shared_ptr<GameObject> GameObject::createDetached(std::string name) {
    return std::make_shared<GameObject>(Key{}, std::move(name));
}

// The walk does not ask whether the root belongs to the scene, so a detached tree of active nodes
// also gives true.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->active_ || o->destroyed_) return false;
    }
    return true;
}

bool GameObject::inScene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->sceneRoot_;
}

GameObject* GameObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

// Consumes one step per pass: "a/b" looks up "a", moves start to 2, looks up "b" and stops as no
// slash is left. There is no backtracking into a second child of the same name.
GameObject* GameObject::find(std::string_view path) const {
    const GameObject* node = this;
    if (path.empty()) return const_cast<GameObject*>(this);
    std::size_t start = 0;
    while (node) {
        const std::size_t slash = path.find('/', start);
        const std::string_view step =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // A leading, doubled or trailing slash makes an empty step, so "/a", "a//b" and "a/" all
        // give nullptr.
        if (step.empty()) return nullptr;
        node = node->findChild(step);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<GameObject*>(node);
}

// Starts at the parent, so a node is not its own descendant; setParent therefore tests for itself
// separately.
bool GameObject::isDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

// Erasing the list entry drops a strong reference, and parent_ is written after that, so the
// caller must hold its own reference throughout.
void GameObject::detachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it =
            std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
        if (it != siblings.end()) siblings.erase(it);
        parent_ = nullptr;
    } else if (sceneRoot_) {
        // The caller holds a reference to this node, so dropping the scene's one is safe.
        sceneRoot_ = false;
        Context::current().get<Scene>().removeRoot(*this);
    }
}

void GameObject::setParent(GameObject* parent, int index) {
    if (parent == this || (parent && parent->isDescendantOf(*this))) {
        logError("setParent: cannot move \"" + pathFrom() + "\" under itself");
        return;
    }
    if (destroyed_ || (parent && parent->destroyed_)) {
        logError("setParent: \"" + pathFrom() + "\" or its new parent is destroyed");
        return;
    }
    // Read before detaching, which clears the parent link and the root flag that the answer
    // depends on.
    const bool wasInScene = inScene();
    // Keep ourselves alive while we move between owners.
    std::shared_ptr<GameObject> self = shared_from_this();
    detachFromParent();
    if (parent) {
        // The index counts positions after the node has left its old place: moving a to 2 in [a,
        // b, c] of the same parent inserts into [b, c] and gives [b, c, a]. Too large an index
        // appends.
        auto& siblings = parent->children_;
        const auto at = (index < 0 || static_cast<std::size_t>(index) > siblings.size())
                            ? siblings.end()
                            : siblings.begin() + index;
        siblings.insert(at, self);
        parent_ = parent;
    } else if (wasInScene) {
        Context::current().get<Scene>().addRoot(self, index);
    }
}

// A detached root has no sibling list and reports 0.
int GameObject::siblingIndex() const {
    const std::vector<std::shared_ptr<GameObject>>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
    } else if (sceneRoot_) {
        list = &Context::current().get<Scene>().roots_;
    }
    if (!list) return 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::setSiblingIndex(int index) {
    std::vector<std::shared_ptr<GameObject>>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
    } else if (sceneRoot_) {
        list = &Context::current().get<Scene>().roots_;
    }
    // The index applies to the list without this node: moving a to 1 in [a, b, c] gives [b, a, c].
    // A negative index means first here, whereas in setParent it means last.
    if (!list || list->empty()) return;
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& c) { return c.get() == this; });
    if (it == list->end()) return;
    std::shared_ptr<GameObject> self = *it;
    list->erase(it);
    const std::size_t at =
        index < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(index), list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), self);
}

void GameObject::setAsLastSibling() {
    // Any index past the end is clamped to the list size, so a huge one lands last.
    setSiblingIndex(1 << 30);
}

// For a node at A/B/C, passing A gives "B/C". Passing the node itself gives the full path, since
// it is not its own descendant.
std::string GameObject::pathFrom(const GameObject* ancestor) const {
    if (ancestor && !isDescendantOf(*ancestor)) ancestor = nullptr;
    std::vector<const GameObject*> chain;
    for (const GameObject* o = this; o && o != ancestor; o = o->parent_) chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

// The owner is set here, after construction, so a component's constructor cannot use gameObject().
void GameObject::attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    Component& result = *component;
    attach(std::move(component));
    return result;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& c : components_) {
        if (c->typeName() == typeName) return c.get();
    }
    return nullptr;
}

// Frees the component without running its onDestroy(). The rest keep their order, which decides
// which one getComponent finds first.
bool GameObject::removeComponent(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& c) { return c.get() == &component; });
    if (it == components_.end()) return false;
    components_.erase(it);
    return true;
}

void GameObject::markDestroyed() {
    if (destroyed_) return;
    // Set before the callbacks, so refs to this node already read null inside onDestroy() and a
    // repeated call returns at once. Children are still unmarked while their parent's components
    // run.
    destroyed_ = true;
    for (auto& c : components_) c->onDestroy();
    // A copy: onDestroy code may not change the children, but be safe against it.
    const auto kids = children_;
    for (const auto& child : kids) child->markDestroyed();
}

// ---- Scene

Scene::~Scene() {
    // Nodes may be kept alive by other holders; let them see the scene is gone.
    for (auto& r : roots_) r->sceneRoot_ = false;
}

// Does not touch a former parent's child list, so the node must have been detached from it
// beforehand.
void Scene::addRoot(std::shared_ptr<GameObject> root, int index) {
    root->sceneRoot_ = true;
    root->parent_ = nullptr;
    const auto at = (index < 0 || static_cast<std::size_t>(index) > roots_.size()) ? roots_.end()
                                                                                   : roots_.begin() + index;
    roots_.insert(at, std::move(root));
}

std::shared_ptr<GameObject> Scene::removeRoot(GameObject& root) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &root; });
    if (it == roots_.end()) return nullptr;
    // This copy keeps the node alive past the erase. The root flag is left alone; detachFromParent
    // clears it before calling.
    auto out = *it;
    roots_.erase(it);
    return out;
}

GameObject* Scene::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        // The first root of that name decides: if the rest of the path is missing below it, later
        // roots of the same name are not tried.
        if (r->name() == first) {
            if (slash == std::string_view::npos) return r.get();
            return r->find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

// ---- instantiate

namespace {
std::shared_ptr<GameObject> cloneTree(const GameObject& original) {
    auto copy = GameObject::createDetached(original.name());
    copy->setActive(original.activeSelf());
    copy->setPosition(original.position());
    copy->setScale(original.scale());
    copy->setRotation(original.rotation());
    copy->setSize(original.size());
    for (const auto& c : original.components()) {
        // A null clone is skipped, so the copy may carry fewer components than the original.
        if (auto cc = c->clone()) copy->addComponent(std::move(cc));
    }
    for (const auto& child : original.children()) {
        if (child->isDestroyed()) continue;
        // Both nodes are detached here, so the scene is not involved; appending in turn keeps the
        // child order.
        cloneTree(*child)->setParent(copy.get());
    }
    return copy;
}
}  // namespace

std::shared_ptr<GameObject> instantiate(const GameObject& original, GameObject* parent) {
    if (original.isDestroyed()) {
        logError("instantiate: \"" + original.pathFrom() + "\" is destroyed");
        return nullptr;
    }
    if (parent && parent->isDestroyed()) {
        logError("instantiate: the parent \"" + parent->pathFrom() + "\" is destroyed");
        return nullptr;
    }
    // The copy is complete before it is placed, so parent may be the original or lie inside it
    // without the copy being copied again.
    auto copy = cloneTree(original);
    if (parent) {
        copy->setParent(parent);
    } else {
        Context::current().get<Scene>().addRoot(copy);
    }
    return copy;
}

// Works from the nearest ancestor outwards. With x = 10, a parent at 100 scaled by 2 gives 120,
// and a grandparent at 5 scaled by 0.5 then gives 5 + 60 = 65.
Vec3 screenPosition(const GameObject& node) {
    Vec3 p = node.position();
    for (const GameObject* a = node.parent(); a; a = a->parent()) {
        const Vec3& s = a->scale();
        const Vec3& o = a->position();
        p = {o.x + s.x * p.x, o.y + s.y * p.y, o.z + s.z * p.z};
    }
    return p;
}

void setScreenPosition(GameObject& node, const Vec3& screen) {
    GameObject* parent = node.parent();
    if (!parent) {
        node.setPosition(screen);
        return;
    }
    // Inverts screenPosition: the parent's own screen position is the origin and the ancestors'
    // scales multiply. In the example there, origin is 5 + 0.5 * 100 = 55 and scale is 1, so 65
    // maps back to 10.
    const Vec3 origin = screenPosition(*parent);
    Vec3 scale = Vec3::one();
    for (const GameObject* a = parent; a; a = a->parent())
        scale = {scale.x * a->scale().x, scale.y * a->scale().y, scale.z * a->scale().z};
    // On an axis with zero scale no local value can move the node on screen, so 0 is used instead
    // of dividing by zero.
    const auto local = [](float v, float o, float s) { return s != 0.0f ? (v - o) / s : 0.0f; };
    node.setPosition({local(screen.x, origin.x, scale.x), local(screen.y, origin.y, scale.y),
                      local(screen.z, origin.z, scale.z)});
}

}  // namespace engine
