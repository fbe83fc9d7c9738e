/*
 * Holds one settings object for the whole process, built on first use.
 */
#include "app/AppSettings.h"

AppSettings& AppSettings::Get() {
    static AppSettings s;
    return s;
}
