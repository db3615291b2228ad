#pragma once

#include <memory>
#include <string>
#include <vector>

namespace vx::game {

enum class ModifierType { Multiply, Addition, Composite };

// One step in the chain that a statistic runs through. Whoever made it shares it with every chain that it is registered
// in, so a new value reaches all of those statistics at once.
class IFloatModifier {
public:
    virtual ~IFloatModifier() = default;

    virtual const std::string& Key() const = 0;
    virtual ModifierType Type() const = 0;
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
    virtual float ModifyBaseValue(float baseValue) const = 0;

protected:
    // A modifier is copied whole, never through this interface.
    IFloatModifier() = default;
    IFloatModifier(const IFloatModifier&) = default;
    IFloatModifier& operator=(const IFloatModifier&) = default;
};

using SharedModifier = std::shared_ptr<IFloatModifier>;

// A modifier that is one number.
class ValueModifier : public IFloatModifier {
public:
    const std::string& Key() const override { return m_key; }
    float Value() const override { return m_value; }
    void SetValue(float value) override { m_value = value; }

protected:
    ValueModifier(std::string key, float value) : m_key(std::move(key)), m_value(value) {}

private:
    std::string m_key;
    float m_value;
};

class FloatAdditionModifier final : public ValueModifier {
public:
    explicit FloatAdditionModifier(std::string key, float value = 0) : ValueModifier(std::move(key), value) {}

    ModifierType Type() const override { return ModifierType::Addition; }
    float ModifyBaseValue(float baseValue) const override { return Value() + baseValue; }
};

// Adds a percentage of what it is given.
class FloatMultiplyModifier final : public ValueModifier {
public:
    explicit FloatMultiplyModifier(std::string key, float percent = 1) : ValueModifier(std::move(key), percent) {}

    ModifierType Type() const override { return ModifierType::Multiply; }
    float ModifyBaseValue(float baseValue) const override { return Value() / 100 * baseValue + baseValue; }
};

// A chain: each member works on the result of the one before it, so a percentage scales only what came earlier.
class CompositeFloatModifier final : public IFloatModifier {
public:
    explicit CompositeFloatModifier(std::string key) : m_key(std::move(key)) {}

    const std::string& Key() const override { return m_key; }
    ModifierType Type() const override { return ModifierType::Composite; }
    float Value() const override;        // the sum of the members' values
    void SetValue(float value) override; // throws
    float ModifyBaseValue(float baseValue) const override;

    const std::vector<SharedModifier>& Modifiers() const { return m_modifiers; }
    void Add(SharedModifier modifier) { m_modifiers.push_back(std::move(modifier)); }
    // Removes the first occurrence, if there is one.
    void Remove(const SharedModifier& modifier);

private:
    std::string m_key;
    std::vector<SharedModifier> m_modifiers;
};

// A percentage for ModifierType::Multiply, and an addition for any other type.
SharedModifier MakeModifier(ModifierType type, std::string key, float value);

} // namespace vx::game
