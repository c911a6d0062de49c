/*
 * Builds GameObjects from parsed JSON and queues their components for a later reference pass.
 * BuildRoot and BuildChild create or clone an object and pass it to Fill, which applies the
 * object's own keys and comes back to BuildChild for each child. ReadComponent adds every
 * component it has read to pending_, which ResolveReferences walks once all objects exist. Most
 * faults are logged and building carries on, so a returned object may be incomplete and the caller
 * has to look at the errors too.
 */
#include "engine/data/ObjectBuilder.h"

#include <algorithm>

#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonText.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

namespace {

// Keys that this code reads itself. They are passed to JsonFieldReader as reserved, so a new key
// handled in Fill or ReadComponent must be listed here or it is reported as unknown.
constexpr std::string_view kObjectKeys[] = {"name", "tag", "active", "template", "components", "children"};
constexpr std::string_view kComponentKeys[] = {"type", "enabled"};

// Member `key` of `value` when present and of the kind `fits` accepts; reported when of another kind.
template <class Fits>
const JsonValue* Member(const JsonValue& value, const char* key, const std::string& pointer, Fits fits,
                        const char* what, DataErrors& errors) {
  const JsonValue* it = value.Find(key);
  // An absent key is no error. Callers treat it like a value of the wrong kind: the object keeps
  // what it has, which may come from its template.
  if (!it) return nullptr;
  if (fits(*it)) return it;
  errors.Add(ChildPointer(pointer, key), std::string("expected ") + what + ", found " + Describe(*it));
  return nullptr;
}

bool IsText(const JsonValue& j) {
  return j.IsText();
}
bool IsBool(const JsonValue& j) {
  return j.IsBool();
}
bool IsList(const JsonValue& j) {
  return j.IsList();
}

}  // namespace

// A bad or missing template is logged by TemplateOf and gives a plain object instead, so the rest
// of the file is still checked; only a value that is not an object gives none.
std::unique_ptr<GameObject> ObjectBuilder::BuildRoot(const JsonValue& value, const std::string& name) {
  if (!value.IsObject()) {
    errors_.Add("", "expected an object, found " + Describe(value));
    return nullptr;
  }
  std::unique_ptr<GameObject> root;
  if (GameObject* templ = TemplateOf(value, "")) {
    // A clone needs a parent to stay detached; it leaves the holder at once.
    auto holder = GameObject::CreateDetached(name);
    GameObject* copy = Cloner::Clone(*templ, &holder->transform());
    copy->transform().SetParent(nullptr, false);
    root.reset(copy);
    // ReadName compares a "name" key with the object's current name, so the file's name has to be
    // set before Fill runs.
    root->SetName(name);
    Fill(*root, value, "", true, true);
  } else {
    root = GameObject::CreateDetached(name);
    Fill(*root, value, "", false, true);
  }
  return root;
}

GameObject* ObjectBuilder::BuildChild(const JsonValue& value, const std::string& pointer,
                                      GameObject& parent) {
  if (!value.IsObject()) {
    errors_.Add(pointer, "expected an object, found " + Describe(value));
    return nullptr;
  }
  GameObject* templ = TemplateOf(value, pointer);
  // A new object is called "GameObject" until Fill finds a "name" key.
  GameObject* object = templ ? Cloner::Clone(*templ, &parent.transform()) : parent.CreateChild("GameObject");
  Fill(*object, value, pointer, templ != nullptr, false);
  return object;
}

// "@Car" looks up the template "Car". None means either that no template was asked for or that an
// error was logged, and callers go on with a plain object in both cases.
GameObject* ObjectBuilder::TemplateOf(const JsonValue& value, const std::string& pointer) {
  const JsonValue* it = value.Find("template");
  if (!it) return nullptr;
  std::string at = ChildPointer(pointer, "template");
  if (!it->IsText() || !it->AsText().starts_with('@')) {
    errors_.Add(at, "expected \"@name\" of a template, found " + Describe(*it));
    return nullptr;
  }
  std::string_view name = it->AsText().substr(1);
  GameObject* templ = resources_.Template(name);
  if (!templ) errors_.Add(at, NothingNamed(name, RefTargetOf<GameObject>(), resources_));
  return templ;
}

void ObjectBuilder::Fill(GameObject& object, const JsonValue& value, const std::string& pointer,
                         bool templated, bool root) {
  ReadName(object, value, pointer, root);
  if (const JsonValue* tag = Member(value, "tag", pointer, IsText, "a text", errors_))
    object.SetTag(std::string(tag->AsText()));
  if (const JsonValue* active = Member(value, "active", pointer, IsBool, "true or false", errors_))
    object.SetActive(active->AsBool());
  // The transform's fields sit beside "name", "children" and the other object keys in the same
  // JSON object, hence the reserved list.
  JsonFieldReader(value, pointer, errors_).Read(object.transform(), kObjectKeys);
  if (const JsonValue* list = Member(value, "components", pointer, IsList, "a list of components", errors_))
    ReadComponents(object, *list, ChildPointer(pointer, "components"), templated);
  if (const JsonValue* list = Member(value, "children", pointer, IsList, "a list of objects", errors_))
    ReadChildren(object, *list, ChildPointer(pointer, "children"));
}

void ObjectBuilder::ReadName(GameObject& object, const JsonValue& value, const std::string& pointer,
                             bool root) {
  const JsonValue* name = Member(value, "name", pointer, IsText, "a text", errors_);
  if (!name) return;
  const std::string_view text = name->AsText();
  // A root's name is fixed by its file: a "name" key may repeat it, but a different one is an
  // error and changes nothing.
  if (!root)
    object.SetName(std::string(text));
  else if (text != object.Name())
    errors_.Add(ChildPointer(pointer, "name"), "expected the file's own name " + Quoted(object.Name()) +
                                                   " (templates are found by file name), found " +
                                                   Quoted(text));
}

void ObjectBuilder::ReadComponents(GameObject& object, const JsonValue& list, const std::string& pointer,
                                   bool templated) {
  // Shared by all entries of this one object, so that two entries of the same type never claim the
  // same component.
  std::vector<Component*> overridden;
  for (size_t i = 0; i < list.Size(); ++i)
    ReadComponent(object, list[i], ChildPointer(pointer, i), overridden, templated);
}

void ObjectBuilder::ReadComponent(GameObject& object, const JsonValue& value, const std::string& pointer,
                                  std::vector<Component*>& overridden, bool templated) {
  if (!value.IsObject()) return errors_.Add(pointer, "expected a component, found " + Describe(value));
  const JsonValue* type = value.Find("type");
  if (!type || !type->IsText()) return errors_.Add(pointer, "expected the component's type name in \"type\"");
  const std::string_view typeName = type->AsText();
  const ComponentType* kind = ComponentRegistry::Find(typeName);
  if (!kind) return errors_.Add(ChildPointer(pointer, "type"), "unknown component type " + Quoted(typeName));
  // The object already has its transform and Fill reads it from the object's own keys, so an entry
  // for it is refused.
  if (kind == &Transform::StaticType())
    return errors_.Add(ChildPointer(pointer, "type"), "the transform's fields go on the object itself");

  Component* component = nullptr;
  // Entries match a clone's components by type, in order. If the template has two components of a
  // type and the file lists three, the first two entries override those two and the third finds
  // both taken and adds a new one. Without a template every entry adds a component.
  if (templated)
    for (Component* existing : object.Components())
      if (existing->Type().name == typeName &&
          std::find(overridden.begin(), overridden.end(), existing) == overridden.end()) {
        component = existing;
        break;
      }
  if (!component) component = object.AddComponent(*kind);
  // Added components are recorded as well, or a later entry of the same type would overwrite this
  // one instead of adding its own.
  overridden.push_back(component);
  if (const JsonValue* enabled = Member(value, "enabled", pointer, IsBool, "true or false", errors_))
    component->SetEnabled(enabled->AsBool());
  // This is the values pass, which leaves reference fields alone and reports unknown keys.
  JsonFieldReader(value, pointer, errors_).Read(*component, kComponentKeys);
  // The entry keeps a pointer to the JSON value, not a copy, so the parsed document must stay
  // alive until ResolveReferences has run.
  pending_.push_back({component, &object, &value, pointer});
}

void ObjectBuilder::ReadChildren(GameObject& object, const JsonValue& list, const std::string& pointer) {
  // A child that cannot be built is skipped with its error logged; the others still get pointers
  // with their index in the file.
  for (size_t i = 0; i < list.Size(); ++i) BuildChild(list[i], ChildPointer(pointer, i), object);
}

void ObjectBuilder::ResolveReferences(FileResolver& resolver) {
  for (const Pending& p : pending_) {
    // A relative text such as "./Head" depends on the object that owns the component, so the
    // resolver is told of it before the fields are read.
    resolver.SetCurrent(p.object);
    // No reserved keys are needed here, since unknown keys were already reported in the values
    // pass.
    JsonFieldReader(*p.value, p.pointer, errors_, JsonFieldReader::Pass::References, &resolver)
        .Read(*p.component);
  }
}

}  // namespace engine
