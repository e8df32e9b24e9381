// The check of a program's composition root: every service (a std::function
// hook of a process-wide holder) that the source tree declares is listed in
// the program's table, and after the program's start-up registration each
// listed service is assigned, except those of subsystems not built yet.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace orvesta::test {

// One service: its header (relative to the source root), its member name,
// and whether it is assigned now.
struct SDienst {
    std::string kopf;
    std::string name;
    std::function<bool()> gesetzt;
};

// A service that the program does not assign yet, because the subsystem
// that provides it is not built.
struct SOffenerDienst {
    std::string kopf;
    std::string name;
    int teilsystem;
};

// Every std::function member or variable declared in the headers of the
// source tree (outside tests, benchmarks and build folders), as
// "header:name"; function parameters are not declarations of this kind.
std::set<std::string> gib_deklarierte_funktionsglieder();

// Every alias of a std::function type declared in those headers
// ("using F = std::function<...>"), as "header:alias".
std::set<std::string> gib_deklarierte_funktionstypen();

// "header:name".
std::string dienstschluessel(const std::string& kopf, const std::string& name);

// The failures of a table after the start-up: services left unassigned that
// are not listed as open, and listed open services that are assigned now
// (the list shrinks as the subsystems land). One line each.
std::vector<std::string> pruefe_dienste(const std::vector<SDienst>& tabelle,
                                        const std::vector<SOffenerDienst>& offen);

}  // namespace orvesta::test

#define ORV_DIENST(kopf, zugriff, glied) \
    orvesta::test::SDienst { kopf, #glied, [] { return static_cast<bool>((zugriff).glied); } }
