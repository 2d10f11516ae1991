#include "platform/package/AssetReader.h"

#include "core/Log.h"
#include "platform/engine/graphics/Material.h"
#include "platform/engine/objects/Fields.h"
#include "platform/package/AssetJson.h"
#include "platform/package/AssetNames.h"

namespace peldram {
namespace {

// An error that already says where it is.
struct PlacedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the reading of one file shares.
struct Reading {
    const AssetSource& source;
    std::vector<Handle<Object>> created;
};

// A value of the file, with the way to it and the scene object that its relative paths start from.
class JsonValue final : public FieldReader {
public:
    JsonValue(const Json& json, Reading& reading) : mJson(&json), mReading(&reading) {}

    bool IsNull() const override { return mJson->is_null(); }
    bool IsText() const override { return mJson->is_string(); }
    bool Bool() const override { return Expect(mJson->is_boolean(), "true or false").get<bool>(); }
    double Number() const override { return Expect(mJson->is_number(), "a number").get<double>(); }
    std::string Text() const override { return Expect(IsText(), "a text").get<std::string>(); }

    void ForEachElement(const std::function<void(const FieldReader&)>& visit) const override {
        for (const JsonValue& element : Elements())
            visit(element);
    }

    void ForEachMember(const std::function<void(std::string_view, const FieldReader&)>& visit) const override {
        for (const auto& [name, member] : Members())
            visit(name, member);
    }

    Handle<Object> Reference(const Type& wanted) const override;
    [[noreturn]] void Fail(std::string_view problem) const override { throw PlacedError(Describe(problem)); }

    std::vector<JsonValue> Elements() const;
    std::vector<std::pair<std::string_view, JsonValue>> Members() const;
    std::optional<JsonValue> Member(const char* name) const;
    // The same value, now read as the description of a scene object.
    JsonValue Describing(GameObject& object) const;

    template <class T>
    Handle<T> Note(Handle<T> created) const {
        mReading->created.push_back(created);
        return created;
    }

private:
    const Json& Expect(bool holds, std::string_view what) const;
    JsonValue Inner(const Json& json, std::string_view step) const;
    std::string Describe(std::string_view problem) const;
    Handle<Object> FindInTree(std::string_view path, const Type& wanted) const;
    Handle<Object> FindAsset(std::string_view name, const Type& wanted) const;

    const Json* mJson;
    Reading* mReading;
    GameObject* mOwner = nullptr;
    std::string mObjectPath;
    std::string mFieldPath;
};

const Type& TypeNamed(std::string_view name, const Type& base, std::string_view what, const JsonValue& place) {
    const Type* const type = TypeRegistry::Find(name);
    if (!type || !type->DerivesFrom(base) || !type->CanCreate())
        place.Fail(Format("unknown {0} \"{1}\"", what, name));
    return *type;
}

void ReadMember(Object& object, std::string_view name, const JsonValue& value) {
    const Field* const field = object.GetType().FindField(name);
    if (!field)
        value.Fail("unknown field");
    try {
        field->read(object, value);
    } catch (const PlacedError&) {
        throw;
    } catch (const std::exception& e) {
        value.Fail(e.what());
    }
}

Handle<Object> BuildAsset(const JsonValue& value, const Type& fallback, std::string_view name) {
    const std::optional<JsonValue> typeName = value.Member("type");
    const Type& type = typeName ? TypeNamed(typeName->Text(), Asset::StaticType(), "asset type", *typeName) : fallback;
    if (!type.DerivesFrom(Asset::StaticType()) || !type.CanCreate())
        value.Fail(Format("a {0} cannot be written out here; refer to it by name", type.Name()));

    const Handle<Object> asset = value.Note<Object>(AdoptObject(type.Create()));
    asset->SetName(std::string(name));
    for (const auto& [key, member] : value.Members()) {
        if (key == "name")
            asset->SetName(member.Text());
        else if (key != "type")
            ReadMember(*asset, key, member);
    }
    return asset;
}

// A reference to a scene object stands for its component where the field wants one.
Handle<Object> AsWanted(Handle<Object> object, const Type& wanted) {
    if (!object || object->GetType().DerivesFrom(wanted))
        return object;
    const Handle<GameObject> owner = object.As<GameObject>();
    return owner ? owner->GetComponent(wanted) : Handle<Component>();
}

Handle<Object> JsonValue::Reference(const Type& wanted) const {
    if (mJson->is_object()) {
        const Handle<Object> asset = BuildAsset(*this, wanted, StemOf(mReading->source.file));
        if (!AsWanted(asset, wanted))
            Fail(Format("expected a {0}", wanted.Name()));
        return asset;
    }
    const std::string text = Text();
    if (text.starts_with('@'))
        return FindAsset(std::string_view(text).substr(1), wanted);
    return !mOwner || wanted.DerivesFrom(Asset::StaticType()) ? FindAsset(text, wanted) : FindInTree(text, wanted);
}

Handle<Object> JsonValue::FindInTree(std::string_view path, const Type& wanted) const {
    const std::size_t colon = path.rfind(':');
    const Handle<Transform> target = mOwner->transform().Find(path.substr(0, colon));
    if (!target)
        Fail(Format("there is no object at \"{0}\" (the name of another asset begins with @)", path));
    GameObject& object = target->gameObject();
    const Handle<Object> found =
        AsWanted(colon == path.npos ? Handle<Object>(object) : object.GetComponent(path.substr(colon + 1)), wanted);
    if (!found)
        Fail(Format("there is no {0} at \"{1}\"", wanted.Name(), path));
    return found;
}

Handle<Object> JsonValue::FindAsset(std::string_view name, const Type& wanted) const {
    if (const Handle<Shader> shader = &wanted == &Shader::StaticType() ? Shader::Find(name) : nullptr)
        return shader;
    const Handle<Object> found = AsWanted(mReading->source.findAsset(std::string(name)), wanted);
    if (!found)
        EngineLog::LogError(Describe(Format("there is no {0} named \"{1}\"", wanted.Name(), name)));
    return found;
}

std::vector<JsonValue> JsonValue::Elements() const {
    std::vector<JsonValue> elements;
    for (const Json& element : Expect(mJson->is_array(), "an array"))
        elements.push_back(Inner(element, Format("[{0}]", elements.size())));
    return elements;
}

std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Members() const {
    std::vector<std::pair<std::string_view, JsonValue>> members;
    for (const auto& [name, member] : Expect(mJson->is_object(), "an object").get_ref<const Json::object_t&>())
        members.emplace_back(name, Inner(member, mFieldPath.empty() ? name : "." + name));
    return members;
}

std::optional<JsonValue> JsonValue::Member(const char* name) const {
    if (!Expect(mJson->is_object(), "an object").contains(name))
        return std::nullopt;
    return Inner(mJson->at(name), std::string(mFieldPath.empty() ? "" : ".") + name);
}

JsonValue JsonValue::Describing(GameObject& object) const {
    JsonValue value(*mJson, *mReading);
    value.mOwner = &object;
    value.mObjectPath = mOwner ? mObjectPath + "/" + object.Name() : object.Name();
    return value;
}

const Json& JsonValue::Expect(bool holds, std::string_view what) const {
    if (!holds)
        Fail(Format("expected {0}", what));
    return *mJson;
}

JsonValue JsonValue::Inner(const Json& json, std::string_view step) const {
    JsonValue value = *this;
    value.mJson = &json;
    value.mFieldPath += step;
    return value;
}

std::string JsonValue::Describe(std::string_view problem) const {
    std::string text(mReading->source.file);
    for (const std::string_view part : {std::string_view(mObjectPath), std::string_view(mFieldPath), problem}) {
        if (!part.empty())
            text.append(": ").append(part);
    }
    return text;
}

// The whole tree is made before any field is read, so that a reference may point anywhere in it.
class TemplateBuilder {
public:
    Handle<GameObject> Build(const JsonValue& root, std::string_view fallbackName) {
        const std::optional<JsonValue> name = root.Member("name");
        const auto object = root.Note(GameObject::CreateTemplate(name ? name->Text() : std::string(fallbackName)));
        Populate(*object, root);
        for (const PendingField& field : mFields)
            ReadMember(*field.object, field.name, field.value);
        return object;
    }

private:
    struct PendingField {
        Handle<Object> object;
        std::string_view name;
        JsonValue value;
    };

    void Populate(GameObject& object, const JsonValue& description) {
        const JsonValue value = description.Describing(object);
        for (const auto& [name, member] : value.Members()) {
            if (name == "components")
                AddComponents(object, member);
            else if (name == "position" || name == "rotation" || name == "scale")
                mFields.push_back({object.transform(), name, member});
            else if (name != "name" && name != "children")
                ReadMember(object, name, member);
        }
        // Last, so that they inherit the layer.
        if (const std::optional<JsonValue> children = value.Member("children"))
            AddChildren(object, *children);
    }

    void AddComponents(GameObject& object, const JsonValue& components) {
        for (const auto& [key, fields] : components.Members()) {
            const Type& type = TypeNamed(key.substr(0, key.find('#')), Component::StaticType(), "component", fields);
            const Handle<Component> component = object.AddComponent(type);
            for (const auto& [name, value] : fields.Members())
                mFields.push_back({component, name, value});
        }
    }

    void AddChildren(GameObject& object, const JsonValue& children) {
        for (const JsonValue& child : children.Elements()) {
            const std::optional<JsonValue> name = child.Member("name");
            if (!name)
                child.Fail("a child needs a \"name\"");
            Populate(*GameObject::Create(name->Text(), object.transform()), child);
        }
    }

    std::vector<PendingField> mFields;
};

template <class Build>
auto Read(const AssetSource& source, const Build& build) {
    Json json;
    try {
        json = ParseAssetJson(source.text);
    } catch (const std::exception& e) {
        throw std::runtime_error(Format("{0}: {1}", source.file, e.what()));
    }
    Reading reading{source};
    try {
        return build(JsonValue(json, reading));
    } catch (const std::exception&) {
        for (const Handle<Object>& object : reading.created) {
            if (object)
                object->DestroyImmediate();
        }
        throw;
    }
}

} // namespace

Handle<GameObject> ReadTemplate(const AssetSource& source) {
    return Read(source, [&](const JsonValue& root) { return TemplateBuilder().Build(root, StemOf(source.file)); });
}

Handle<Object> ReadAsset(const AssetSource& source) {
    return Read(source,
                [&](const JsonValue& root) { return BuildAsset(root, Material::StaticType(), StemOf(source.file)); });
}

} // namespace peldram
