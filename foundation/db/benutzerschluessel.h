// Secrets of the current user (the BNetzA control number): encrypted with
// AES-256-GCM under a random key of the user's own, kept in a key file of
// mode 0600 that is made on first use.
#pragma once

#include <QByteArray>
#include <QString>

// The user's key file: set by setze_benutzerschluessel_datei, else
// "bna_benutzer.schluessel" in the user's application data folder.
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
