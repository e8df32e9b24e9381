// Keys of stored secrets, both random (RAND_bytes, 32 bytes) and kept in a
// key file of mode 0600 that is made on first use:
// - the user's key, for what the user keeps in his own settings and files
//   (the BNetzA control number, his database, proxy and mail passwords);
// - the installation's key, for what the users and the server of one
//   installation share (passwords in shared tables and settings files).
// A value is encrypted with AES-256-GCM under a random nonce; its form
// (magic, nonce, cipher text, tag) tells which key it was made with. A key
// file that is a link, no plain file or not of 32 bytes is refused.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

template <class T>
class CVariableSteuer;

// The user's key file: set by setze_benutzerschluessel_datei, else
// "bna_benutzer.schluessel" (the name it had when only the control number
// used it) in the user's data folder that all his programs share
// (gib_benutzer_datenordner). A key that an older version kept in the
// program's own data folder is taken over from there on first use.
QString gib_benutzerschluessel_datei();
// Another key file (tests, portable installations); empty restores the
// default.
void setze_benutzerschluessel_datei(const QString& datei);

// Encrypted form of the bytes under the user's key; empty when the key
// cannot be read or made (fehler tells why).
QByteArray schuetze_fuer_benutzer(const QByteArray& klartext, QString* fehler = nullptr);
// The plain bytes of such a form; false when the bytes are no such form or
// were not made with this user's key (fehler tells a key file's fault).
bool entschuetze_fuer_benutzer(const QByteArray& geschuetzt, QByteArray& klartext, QString* fehler = nullptr);
// The bytes begin like a form of the user's key.
bool ist_benutzergeschuetzt(const QByteArray& daten);

// "/Allgemein/Schluesseldatei-Installation": another file of the
// installation's key (an installation whose server runs on another machine:
// the administrator copies the server's file there). Empty: the default.
CVariableSteuer<std::string>& gib_sv_installationsschluessel_datei();
// The installation's key file: the setting's file, else
// "orvesta_installation.schluessel" in the data folder that kora_server and
// OrvestaQt of the installation share (gib_benutzer_datenordner).
QString gib_installationsschluessel_datei();

// The same three for the installation's key.
QByteArray schuetze_fuer_installation(const QByteArray& klartext, QString* fehler = nullptr);
bool entschuetze_fuer_installation(const QByteArray& geschuetzt, QByteArray& klartext, QString* fehler = nullptr);
bool ist_installationsgeschuetzt(const QByteArray& daten);

// A key of this process only (made at the first call, never written):
// secrets that a program keeps in memory. Empty when no random bytes come.
QByteArray schuetze_im_speicher(const QByteArray& klartext);
bool entschuetze_im_speicher(const QByteArray& geschuetzt, QByteArray& klartext);
