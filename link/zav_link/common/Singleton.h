#pragma once

// Base of the process-wide objects (stores, protocol objects, ZavMidi, CommonCode, ...): the one
// instance is created on first use and lives until its owner deletes it and clears the pointer.
// There is deliberately no release operation: whoever deletes the instance resets `instance`.
template <typename T>
class Singleton
{
public:
    static T* GetInstancePtr()
    {
        if (instance == nullptr)
            instance = new T();
        return instance;
    }

    // True when the instance exists; lets shutdown code avoid creating one just to delete it.
    static bool HasInstance() noexcept { return instance != nullptr; }

    // Deletes the instance (through its virtual destructor) and clears the pointer.
    static void DeleteInstance()
    {
        auto* old = instance;
        instance = nullptr;
        delete old;
    }

    virtual ~Singleton() = default;

protected:
    Singleton() = default;

    static inline T* instance = nullptr;

private:
    Singleton (const Singleton&) = delete;
    Singleton& operator= (const Singleton&) = delete;
};
