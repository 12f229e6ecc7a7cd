#pragma once
// File rights as an ordinary user has them, also when the tests run as root:
// for the lifetime of the object the calling thread gives up the capabilities
// that let root read, write and list files whatever their modes. A folder of
// mode 0555 is then read-only and a file of mode 0000 unreadable. Nothing
// happens for a user who never had those capabilities.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class OrdinaryFileRights {
public:
    OrdinaryFileRights()
    {
        m_saved = syscall(SYS_capget, &m_header, m_old) == 0;
        if (!m_saved)
            return;
        __user_cap_data_struct lowered[2] = {m_old[0], m_old[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        syscall(SYS_capset, &m_header, lowered);
    }
    ~OrdinaryFileRights()
    {
        if (m_saved)
            syscall(SYS_capset, &m_header, m_old);
    }
    OrdinaryFileRights(const OrdinaryFileRights&) = delete;
    OrdinaryFileRights& operator=(const OrdinaryFileRights&) = delete;

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_old[2]{};
    bool m_saved = false;
};
