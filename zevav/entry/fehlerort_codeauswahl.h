// Widget-free pieces of the fault-location code pick lists: the prefixes a
// fault leaves out of page A's menu, and the Latin-1 code texts of the
// record.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QStringList>

#include <string>

class CStoerung;

// The fault-location key prefixes a fault's menus leave out: "950" under
// the network rules from 2020 (also without network), else "945" and
// "955".
QStringList gib_ausgeschlossene_fehlerortpraefixe(const CStoerung& stoerung);

// The record keeps its codes as Latin-1 bytes.
std::string als_latin1(const CQString& text);
CQString aus_latin1(const std::string& text);
