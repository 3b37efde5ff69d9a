#pragma once
// The program's entry: one instance, settings, start-up password, splash, table.
int Main(int argc, char** argv);
