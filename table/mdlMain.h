#pragma once
// The program's entry: one instance, settings, start-up password, splash, table.

#include <QString>
#include <memory>

class clsSingleInstance;
class frmVideoPoker;

int Main(int argc, char** argv);

// The start-up on the installed platform, from the instance check to the
// default pointer. Returns the shown table when the game goes on; null when
// the program ends here (another copy runs, the password was refused, or the
// table was closed while the splash screen was up), with the lock then
// released.
std::unique_ptr<frmVideoPoker> StartUp(clsSingleInstance& instance, const QString& lockPath);
