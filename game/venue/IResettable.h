#pragma once
// Implemented by pooled characters: the pool calls Reset each time it hands one out, after placing
// it on the mesh and switching it on.

class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};
