#pragma once

#include <QString>

// The text without its leading and trailing characters of codes 0 to 32.
QString OrizniRidiciZnaky(const QString &text);
