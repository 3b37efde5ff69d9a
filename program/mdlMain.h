#pragma once
// The program's entry: one instance, settings, start-up password, splash,
// the table and the Advisor beside it.

#include <QString>
#include <memory>

class clsSingleInstance;
class frmVideoPoker;
namespace advisor {
class AdvisorLink;
}

int Main(int argc, char** argv);

// Puts the Advisor's link on the table (before its InitForm, which sets the
// link's captions too) and makes an open Advisor the table's observer. The
// link is a child of the table.
advisor::AdvisorLink* AttachAdvisor(frmVideoPoker& table);

// The start-up on the installed platform, from the instance check to the
// default pointer. Returns the shown table when the game goes on; null when
// the program ends here (another copy runs, the password was refused, or the
// table was closed while the splash screen was up), with the lock then
// released.
std::unique_ptr<frmVideoPoker> StartUp(clsSingleInstance& instance, const QString& lockPath);
