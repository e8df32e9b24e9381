// Connects the page to the program's web channel. The program writes its
// port and the access key of this run into the working copy of this file.
"use strict";

var webchannel_port = "$port";
var webchannel_token = "$token";
var webchannel_objekt = null;
var webchannel_parameter = "";

function webchannel_anzeigen(text) {
    var ziel = document.getElementById("inhalt");
    if (!ziel) return;
    if (text.indexOf("Dx:") === 0) {
        text = text.substring(3);
        if (webchannel_parameter && text.indexOf(webchannel_parameter) === 0)
            text = text.substring(webchannel_parameter.length);
        ziel.innerHTML = text;
    } else {
        ziel.textContent = text;
    }
}

function webchannel_senden(text) {
    if (webchannel_objekt) webchannel_objekt.DataFromClient(text);
}

// page: "uebersicht" or "versionspruefung"
function show_entry(page, parameter, nummer) {
    webchannel_parameter = parameter;
    var anfrage = "Dx:show_" + page + ".html?" + parameter;
    if (nummer !== undefined) anfrage += "&" + nummer;
    webchannel_senden(anfrage);
}

window.addEventListener("load", function () {
    var adresse = "ws://127.0.0.1:" + webchannel_port + "/?token=" + encodeURIComponent(webchannel_token);
    var socket = new WebSocket(adresse);
    socket.onclose = function () {
        var status = document.getElementById("status");
        if (status) status.textContent = "Verbindung beendet";
    };
    socket.onopen = function () {
        new QWebChannel(socket, function (channel) {
            webchannel_objekt = channel.objects.webchannelinterface;
            webchannel_objekt.DataFromServer.connect(webchannel_anzeigen);
            var status = document.getElementById("status");
            if (status) status.textContent = "Verbunden";
        });
    };
});
