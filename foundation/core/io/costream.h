#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "foundation/steuer/cobjekt.h"

class CString;
class CHtml;
template <class T> class CBlatt;

// Write-only text sink: keeps every write as a piece in its buffer and sends
// it to every attached std::ostream (not owned) at the same time.
class COStream : public CObjekt {
public:
    ORV_KLASSE

    using Manipulator = COStream& (*)(COStream&);

    COStream();
    explicit COStream(std::ostream* stream);
    COStream(const COStream& quelle);
    COStream& operator=(const COStream& quelle);
    ~COStream() override;

    // Writes nothing.
    void ausgabe(std::ostream& os) const override;

    // A stream already attached, or not attached, is reported as a warning.
    void ergaenze_stream(std::ostream* stream);
    void loesche_stream(std::ostream* stream);

    COStream& operator<<(const std::string& text);
    COStream& operator<<(const char* text);
    COStream& operator<<(char* text);
    COStream& operator<<(const std::vector<std::string>& texte);
    COStream& operator<<(char zeichen);
    // Numbers: core formatting in the buffer, stream formatting in the streams.
    COStream& operator<<(int wert);
    COStream& operator<<(unsigned int wert);
    COStream& operator<<(double wert);
    COStream& operator<<(Manipulator manipulator);

    // The object's ausgabe() (or "(NULL)") to every attached stream; the
    // buffer receives nothing.
    void schreibe_objekt(const CObjekt* objekt);

    // All pieces in order, without separators.
    void schreibe_puffer(std::ostream& os) const;
    std::vector<std::string>& gib_puffer();
    const std::vector<std::string>& gib_puffer() const;
    void loesche_puffer();


    // Adds a page built from the buffer below `vater` (defined with the site
    // writer of the HTML pages).
    // Returns the new node.
    CBlatt<CHtml>* erzeuge_html_blatt(CBlatt<CHtml>* vater, std::string titel, std::string name,
                                      std::string pfad);

private:
    void schreibe_in_streams(const std::string& text);

    std::vector<std::string> fpuffer;
    std::vector<std::ostream*> fstreams;

    friend COStream& endl(COStream& os);
    friend COStream& flush(COStream& os);
};

// Appends "\n" to the buffer and sends std::endl to every stream.
COStream& endl(COStream& os);
// Flushes every stream; the buffer is unchanged.
COStream& flush(COStream& os);

// A core string as one piece.
COStream& operator<<(COStream& os, const CString& text);

// A program object: null writes "(NULL)" as a text, else schreibe_objekt
// (streams only, not the buffer).
COStream& operator<<(COStream& os, const CObjekt* objekt);
COStream& operator<<(COStream& os, CObjekt* objekt);
