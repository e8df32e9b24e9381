// The DVGW contact defaults of an operator for the accident page: the keys
// "EHA_ANSP_NAME" and "EHA_ANSP_TEL" of its user file "DVGW_BN_<operator>.conf"
// ("key;value" lines) in the DVGW output folder.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QByteArray>
#include <QString>

#include <utility>

// Larger files are not read.
inline constexpr qint64 kDvgwKonfMaxBytes = 64 * 1024;

// (name, telephone) of the file's text (UTF-8, else Latin-1); empty for a
// missing key or a text over the limit.
std::pair<CQString, CQString> lies_dvgw_ansprechpartner_text(const QByteArray& inhalt);
// The file name of the operator, empty unless the number is [0-9A-Za-z]+.
QString gib_dvgw_konfdatei(const QString& evu);
// (name, telephone) from the operator's file in the folder; both empty for an
// empty folder, a refused operator number or a missing file.
std::pair<CQString, CQString> lies_dvgw_ansprechpartner(const QString& ordner, const QString& evu);
// Fills the record's contact defaults from the folder of
// "/Privat/DVGW_GAS_Ausgabeordner" unless another reader is registered.
void registriere_dvgw_ansprechpartner_leser();
