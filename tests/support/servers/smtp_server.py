#!/usr/bin/env python3
"""A small SMTP server for tests: plain or STARTTLS, AUTH PLAIN and LOGIN.

Prints its port, then writes each message it accepts to FOLDER as N.eml, with N.json holding the envelope and the
login. With --fail-after N it answers 451 to the DATA of every message after the first N.
"""
import argparse
import base64
import json
import socketserver
import ssl
import sys
from pathlib import Path

arguments = argparse.ArgumentParser()
arguments.add_argument("folder", type=Path)
arguments.add_argument("--user", default="")
arguments.add_argument("--password", default="")
arguments.add_argument("--certificate")
arguments.add_argument("--key")
arguments.add_argument("--fail-after", type=int, default=-1)
options = arguments.parse_args()
accepted = 0


class Session(socketserver.StreamRequestHandler):
    def reply(self, text):
        self.wfile.write((text + "\r\n").encode())
        self.wfile.flush()

    def line(self):
        return self.rfile.readline().decode("utf-8", "replace").rstrip("\r\n")

    def handle(self):
        global accepted
        self.tls = False
        self.login = None
        envelope = {"from": "", "to": []}
        self.reply("220 test ESMTP")
        while True:
            command = self.line()
            if not command:
                return
            verb = command.split(" ", 1)[0].upper()
            if verb in ("EHLO", "HELO"):
                features = ["250-test"]
                if options.certificate and not self.tls:
                    features.append("250-STARTTLS")
                if options.user:
                    features.append("250-AUTH PLAIN LOGIN")
                self.reply("\r\n".join(features + ["250 SIZE 10000000"]))
            elif verb == "STARTTLS":
                self.reply("220 go ahead")
                context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
                context.load_cert_chain(options.certificate, options.key)
                self.request = context.wrap_socket(self.request, server_side=True)
                self.rfile = self.request.makefile("rb")
                self.wfile = self.request.makefile("wb")
                self.tls = True
            elif verb == "AUTH":
                parts = command.split(" ")
                if parts[1].upper() == "PLAIN":
                    token = parts[2] if len(parts) > 2 else (self.reply("334 ") or self.line())
                    _, user, password = base64.b64decode(token).decode().split("\0")
                else:
                    self.reply("334 VXNlcm5hbWU6")
                    user = base64.b64decode(self.line()).decode()
                    self.reply("334 UGFzc3dvcmQ6")
                    password = base64.b64decode(self.line()).decode()
                if (user, password) == (options.user, options.password):
                    self.login = user
                    self.reply("235 ok")
                else:
                    self.reply("535 authentication failed")
            elif verb == "MAIL":
                if options.user and not self.login:
                    self.reply("530 authentication required")
                    continue
                envelope = {"from": command.split(":", 1)[1].strip(), "to": []}
                self.reply("250 ok")
            elif verb == "RCPT":
                envelope["to"].append(command.split(":", 1)[1].strip())
                self.reply("250 ok")
            elif verb == "DATA":
                self.reply("354 end with .")
                lines = []
                while (text := self.rfile.readline()) not in (b".\r\n", b""):
                    lines.append(text[1:] if text.startswith(b"..") else text)
                if 0 <= options.fail_after <= accepted:
                    self.reply("451 try again later")
                    continue
                accepted += 1
                (options.folder / f"{accepted}.eml").write_bytes(b"".join(lines))
                envelope.update(login=self.login, tls=self.tls)
                (options.folder / f"{accepted}.json").write_text(json.dumps(envelope))
                self.reply("250 queued")
            elif verb == "QUIT":
                self.reply("221 bye")
                return
            else:
                self.reply("250 ok")


server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), Session)
print(server.server_address[1], flush=True)
server.serve_forever()
