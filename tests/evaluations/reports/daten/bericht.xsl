<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="2.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" indent="no"/>
<xsl:template match="/bericht"><html><head><style type="text/css"/><title><xsl:value-of select="titel"/></title><style type="text/css"/><style type="text/css">p{}</style></head><body><xsl:for-each select="zeile"><p><xsl:value-of select="."/>=<xsl:value-of select="@wert"/></p></xsl:for-each><p>Summe <xsl:value-of select="sum(zeile/@wert)"/></p></body></html></xsl:template>
</xsl:stylesheet>
