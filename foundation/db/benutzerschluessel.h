// Secrets of the current user's installation (the BNetzA control number,
// stored database, proxy and mail passwords): encrypted with AES-256-GCM
// under a random key of the user's own (RAND_bytes), kept in a key file of
// mode 0600 in the user's data folder that is made on first use. Every
// program of the user reads the same file.
#pragma once

#include <QByteArray>
#include <QString>

// The user's key file: set by setze_benutzerschluessel_datei, else
// "bna_benutzer.schluessel" in the user's application data folder (the name
// it had when only the control number used it, so stored numbers stay
// readable).
QString gib_benutzerschluessel_datei();
// Another key file (tests, portable installations); empty restores the
// default.
void setze_benutzerschluessel_datei(const QString& datei);

// Encrypted form of the bytes (magic, nonce, cipher text, tag); empty when
// the key cannot be read or made (fehler tells why).
QByteArray schuetze_fuer_benutzer(const QByteArray& klartext, QString* fehler = nullptr);
// The plain bytes of an encrypted form; false when the bytes are no
// encrypted form or were not made with this user's key.
bool entschuetze_fuer_benutzer(const QByteArray& geschuetzt, QByteArray& klartext);
// The bytes begin like an encrypted form.
bool ist_benutzergeschuetzt(const QByteArray& daten);
