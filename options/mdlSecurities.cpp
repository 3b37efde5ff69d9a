/*
 * Decides whether a guarded command may run, and stores and compares the password behind that
 * decision. With the lock switched off no window is shown.
 */
#include "options/mdlSecurities.h"

#include "options/frmSecurities.h"
#include "options/mdlPasswordHash.h"
#include "platform/Platform.h"
#include "records/mdlPreferences.h"
#include "rules/mdlGameState.h"

bool PasswordAccepted = false;

bool CheckPassword(QWidget* owner) {
    if (!ApplyPassword) return true;
    PasswordAccepted = false;
    {
        frmSecurities window(owner);
        window.InitForm();
        platform::Platform::Current().ShowModal(&window);
    }
    const bool accepted = PasswordAccepted;
    // Cleared again, so one right answer lets a single command through.
    PasswordAccepted = false;
    return accepted;
}

bool StorePassword(const QString& typed) {
    const QString hashed = HashPassword(typed);
    if (hashed.isEmpty()) return false;
    if (!platform::Platform::Current().WriteSettings({StoredSetting(SettingPassword, hashed)}))
        return false;
    // Changed only after the write succeeded, so a failure leaves the old password in force.
    Password = hashed;
    return true;
}

bool PasswordMatches(const QString& typed, const QString& stored) {
    if (stored.isEmpty()) return typed.isEmpty();
    // Tested before the plain comparison, or typing the stored hash itself would match.
    if (IsHashedPassword(stored)) return VerifyHashedPassword(typed, stored);
    return typed == stored;
}
