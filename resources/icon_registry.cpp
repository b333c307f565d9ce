/*
 * Keeps one process-wide map from group names to icon bytes, filled by registrations and read by
 * lookups.
 */
#include "icon_registry.h"

#include <map>
#include <string>

namespace
{

// Built on first use, since registrations run during static initialisation.
std::map<std::string, IconGroupBytes>& Groups()
{
    static std::map<std::string, IconGroupBytes> groups;
    return groups;
}

} // namespace

IconGroupRegistration::IconGroupRegistration(const char* name, const unsigned char* data, std::size_t size)
{
    // Only the pointer is kept, so the bytes must outlive every lookup; a repeated name replaces
    // the earlier entry.
    Groups()[name] = IconGroupBytes{data, size};
}

IconGroupBytes FindIconGroup(const wxString& name)
{
    const auto group = Groups().find(name.ToStdString());
    return group == Groups().end() ? IconGroupBytes{} : group->second;
}
