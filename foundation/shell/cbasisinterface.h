// Interface of the program's data pages.
#pragma once

class CBasisInterface {
public:
    virtual ~CBasisInterface();
    // Click of a combo button with that identifier; nothing by default.
    virtual void button_betaetigt(int kennung);
};
