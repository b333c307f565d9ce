#pragma once

#include "child_process.h"
#include "temporary_directory.h"

#include <memory>
#include <string>

// A D-Bus session bus of its own for a desktop's programs, such as KWin,
// that offers no services to start: KWin asks for some (global shortcuts),
// and one started would outlive the bus. Ends with the object.
class SessionBus
{
public:
    // The bus's socket goes into the directory.
    explicit SessionBus(const std::filesystem::path& directory);

    const std::string& Address() const { return m_address; }

private:
    std::unique_ptr<ChildProcess> m_process;
    std::string m_address;
};
