#pragma once
// The password lock. Guarded commands call CheckPassword and run only on true.

class QWidget;

extern bool PasswordAccepted;
bool CheckPassword(QWidget* owner = nullptr);
