#pragma once
// The small interfaces through which the inspector (and the list and collection functions) work
// on any object. They draw nothing themselves; each declares one thing an object can offer.

#include <string>

namespace Glavinor {

// Draws the object's full page; true when something changed.
class ITESK {
public:
    virtual ~ITESK() = default;
    virtual bool Inspect() = 0;
};

// Draws the object as one line of a list. `list` is the containing list (null when drawn alone);
// setting `entered` to `index` opens the object.
class ITESK_ListInspect {
public:
    virtual ~ITESK_ListInspect() = default;
    virtual bool TESK_inList(const void* list, int index, int& entered) = 0;
};

// Whether the object matches a search word.
class ITESK_Searchable {
public:
    virtual ~ITESK_Searchable() = default;
    virtual bool String_SearchMatch(const std::string& searchString) = 0;
};

// A problem description; empty when all is well.
class INeedAttention {
public:
    virtual ~INeedAttention() = default;
    virtual std::string NeedAttention() = 0;
};

// The object's editable name.
class IGotName {
public:
    virtual ~IGotName() = default;
    virtual std::string NameForTESK() const = 0;
    virtual void SetNameForTESK(const std::string& name) = 0;
};

// The name to show.
class IGotDisplayName {
public:
    virtual ~IGotDisplayName() = default;
    virtual std::string NameForDisplayTESK() const = 0;
};

// A stable index of the object.
class IGotIndex {
public:
    virtual ~IGotIndex() = default;
    virtual int IndexForTESK() const = 0;
    virtual void SetIndexForTESK(int index) = 0;
};

// A count shown beside the object's label.
class IGotCount {
public:
    virtual ~IGotCount() = default;
    virtual int CountForInspector() const = 0;
};

// Whether the object may appear in choosers.
class IEditorDropdown {
public:
    virtual ~IEditorDropdown() = default;
    virtual bool ShowInDropdown() const = 0;
};

// A host that draws the inspector's release mode itself.
class ITeskReleaseGuiManager {
public:
    virtual ~ITeskReleaseGuiManager() = default;
    virtual bool Inspect() = 0;
    virtual void Write(const std::string& label) = 0;
    virtual bool Click(const std::string& label) = 0;
};

} // namespace Glavinor
