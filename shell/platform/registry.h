#pragma once

#include <QString>

namespace kromvi {

// The roots of the system's registration of programs and files.
enum class RegistryRoot { CurrentUser, LocalMachine, Users, DynData, CurrentConfig, ClassesRoot };

// One named value of a registration key.
struct RegistryValue {
    QString name;
    QString data;
    // The data may hold %NAME% references to the environment, to be expanded by the reader.
    bool expandable = false;
};

} // namespace kromvi
