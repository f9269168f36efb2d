// The benchmarks' programs run on the offscreen platform unless another is chosen,
// and keep the recent-file list and runtime files in directories of their own,
// for the whole run and every program they start: nothing of the user's is read
// or written.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace zephalon::bench {

class PrivateEnvironment {
public:
    PrivateEnvironment()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (!m_runtime.isValid() || !m_config.isValid())
            return;
        // Qt refuses a runtime directory that others may enter.
        QFile::setPermissions(m_runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_ready = qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()))
            && qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    bool Ready() const { return m_ready; }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_config;
    bool m_ready = false;
};

} // namespace zephalon::bench
