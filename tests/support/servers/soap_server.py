#!/usr/bin/env python3
"""The SMS web service for tests: answers the five operations of a bulk send and Ping.

Prints its port, then appends each call it gets to FOLDER/calls.jsonl (operation, path, SOAP action, login, arguments,
and for WriteMessage the messages). A transaction's messages count as delivered at its EndWrite; they are listed in
FOLDER/delivered.jsonl. --fail OPERATION:N answers the Nth call of that operation with a fault; --echo-login puts the
login that OpenConnection was given into its faults, as a careless service might.
"""
import argparse
import base64
import json
import sys
import threading
import xml.etree.ElementTree as ET
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from pathlib import Path

arguments = argparse.ArgumentParser()
arguments.add_argument("folder", type=Path)
arguments.add_argument("--user", default="")
arguments.add_argument("--password", default="")
arguments.add_argument("--fail", action="append", default=[])
arguments.add_argument("--echo-login", action="store_true")
options = arguments.parse_args()

ENVELOPE = "http://schemas.xmlsoap.org/soap/envelope/"
failures = {name: int(count) for name, count in (rule.split(":") for rule in options.fail)}
counts = {}
transactions = {}
lock = threading.Lock()
last_login = [""]


def local(tag):
    return tag.split("}", 1)[-1]


def answer(operation, result):
    inner = "" if result is None else f"<{operation}Result>{result}</{operation}Result>"
    return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{ENVELOPE}"><soap:Body>'
            f'<{operation}Response xmlns="http://sms.test/doz50/service">{inner}</{operation}Response>'
            "</soap:Body></soap:Envelope>")


def fault(text):
    return (f'<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{ENVELOPE}"><soap:Body><soap:Fault>'
            f"<faultcode>soap:Server</faultcode><faultstring>{text}</faultstring></soap:Fault>"
            "</soap:Body></soap:Envelope>")


class Service(BaseHTTPRequestHandler):
    def log_message(self, *_):
        pass

    def send(self, status, body):
        data = body.encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_POST(self):
        body = self.rfile.read(int(self.headers["Content-Length"]))
        login = ""
        if self.headers.get("Authorization", "").startswith("Basic "):
            login = base64.b64decode(self.headers["Authorization"][6:]).decode()
        if options.user and login != f"{options.user}:{options.password}":
            self.send(401, "")
            return
        call = next(iter(ET.fromstring(body).find(f"{{{ENVELOPE}}}Body")))
        operation = local(call.tag)
        values = {local(child.tag): (child.text or "") for child in call}
        record = {"operation": operation, "path": self.path, "action": self.headers.get("SOAPAction", ""),
                  "login": login, "arguments": values}
        if operation == "WriteMessage":
            record["messages"] = [{local(part.tag): part.text or "" for part in message}
                                  for message in next(child for child in call if local(child.tag) == "mesages")]
        with lock:
            counts[operation] = counts.get(operation, 0) + 1
            with open(options.folder / "calls.jsonl", "a", encoding="utf-8") as calls:
                calls.write(json.dumps(record, ensure_ascii=False) + "\n")
            if operation == "OpenConnection":
                last_login[0] = values.get("SmsPassword", "")
            if failures.get(operation) == counts[operation]:
                echoed = f" (password {last_login[0]})" if options.echo_login else ""
                self.send(500, fault(f"{operation} failed on purpose{echoed}"))
                return
            if operation == "OpenConnection":
                result = f"connection-{counts[operation]}"
            elif operation == "BeginWrite":
                result = f"transaction-{counts[operation]}"
                transactions[result] = []
            elif operation == "WriteMessage":
                transactions[values["transactionID"]].extend(record["messages"])
                result = len(record["messages"])
            elif operation == "EndWrite":
                with open(options.folder / "delivered.jsonl", "a", encoding="utf-8") as delivered:
                    for message in transactions.pop(values["transactionID"]):
                        delivered.write(json.dumps(message, ensure_ascii=False) + "\n")
                result = 0
            elif operation == "Ping":
                result = "pong"
            else:
                result = None
        self.send(200, answer(operation, result))


server = ThreadingHTTPServer(("127.0.0.1", 0), Service)
print(server.server_address[1], flush=True)
server.serve_forever()
