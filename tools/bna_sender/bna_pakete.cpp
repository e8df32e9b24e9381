/*
 * Splits a line-based XML file into packets by counting record start lines; a start line that
 * would overfill a packet is held over and begins the output of the next call.
 */
#include "tools/bna_sender/bna_pakete.h"

#include <QIODevice>

CBnaPaketleser::CBnaPaketleser(QIODevice* datei, int32_t paketgroesse, bool gas)
    : fdatei(datei), fpaketgroesse(paketgroesse), fgas(gas)
{
}

void CBnaPaketleser::lies_paket(QString& rumpf)
{
    if (!fuebertrag.isEmpty()) {
        if (fgas) rumpf += QStringLiteral("<udaten>");
        rumpf += fuebertrag;
        fuebertrag.clear();
        // The carried record is the first of this packet, so counting goes on from 1.
        fim_paket = 1;
    }
    if (!fdatei) return;
    while (!fdatei->atEnd()) {
        const QByteArray roh = fdatei->readLine();
        if (roh.isEmpty()) break;
        if (roh.contains("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") || roh.contains("<Unterbrechungen>"))
            continue;
        if (roh.contains("</Unterbrechungen>")) break;
        if (roh.contains("<Unterbrechung>")) {
            ++fim_paket;
            ++fgesendet;
            // With a size of 2 the third start line raises fim_paket to 3 and is carried over;
            // fgesendet already includes it although it leaves with the next packet.
            if (fim_paket > fpaketgroesse) {
                fim_paket = 0;
                if (fgas) rumpf += QStringLiteral("</udaten>");
                fuebertrag = QString::fromUtf8(roh);
                return;
            }
        }
        rumpf += QString::fromUtf8(roh);
    }
}
