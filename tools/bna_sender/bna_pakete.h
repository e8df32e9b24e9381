// Cuts the interruptions file "_stoerungen.xml" into request packets of at
// most a packet size of "<Unterbrechung>" records.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

class QIODevice;

class CBnaPaketleser {
public:
    // datei stays the caller's and must be open for reading.
    CBnaPaketleser(QIODevice* datei, int32_t paketgroesse, bool gas);

    // Appends the next packet's lines (each with its line end) to rumpf.
    // The record that would exceed the packet size is kept for the next
    // packet; in the gas sector a full packet is closed with "</udaten>" and
    // the next one opened with "<udaten>".
    void lies_paket(QString& rumpf);

    int32_t gib_im_paket() const { return fim_paket; }
    int32_t gib_gesendet() const { return fgesendet; }
    bool hat_uebertrag() const { return !fuebertrag.isEmpty(); }
    void leere_uebertrag() { fuebertrag.clear(); }

private:
    QIODevice* fdatei;
    int32_t fpaketgroesse;
    bool fgas;
    QString fuebertrag;
    int32_t fim_paket = 0;
    int32_t fgesendet = 0;
};
