<?xml version="1.0" encoding="UTF-8"?>
<!-- The events a DVGW list read returned: one table row per event, one
     column per field of the first event. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="UTF-8" indent="yes"/>
  <xsl:template match="/">
    <xsl:variable name="ergebnis" select="/*[local-name()='Envelope']/*[local-name()='Body']/*/*[substring(local-name(), string-length(local-name()) - 5) = 'Result']"/>
    <html>
      <head>
        <meta http-equiv="Content-Type" content="text/html; charset=utf-8"/>
        <title>DVGW Ereignisse</title>
        <style>table{border-collapse:collapse}td,th{border:1px solid #888;padding:2px 4px;font-family:sans-serif;font-size:9pt}</style>
      </head>
      <body>
        <h2>DVGW gemeldete Ereignisse (<xsl:value-of select="count($ergebnis/*)"/>)</h2>
        <table>
          <tr>
            <xsl:for-each select="$ergebnis/*[1]/*">
              <th><xsl:value-of select="local-name()"/></th>
            </xsl:for-each>
          </tr>
          <xsl:for-each select="$ergebnis/*">
            <tr>
              <xsl:for-each select="*">
                <td><xsl:value-of select="."/></td>
              </xsl:for-each>
            </tr>
          </xsl:for-each>
        </table>
      </body>
    </html>
  </xsl:template>
</xsl:stylesheet>
