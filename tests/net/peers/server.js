// The reference Socket.IO server, for the wire's tests. It prints one JSON line for each thing it sees, and takes
// commands as JSON lines on its standard input. Usage: node server.js PORT PING_INTERVAL_MS PING_TIMEOUT_MS [CERT KEY],
// where a certificate and its key make it serve over TLS.
const fs = require("fs");
const { Server } = require("socket.io");
const readline = require("readline");

const [port, pingInterval, pingTimeout] = process.argv.slice(2, 5).map(Number);
const [cert, key] = process.argv.slice(5);
const say = (line) => process.stdout.write(JSON.stringify(line) + "\n");

const http = cert
  ? require("https").createServer({ cert: fs.readFileSync(cert), key: fs.readFileSync(key) })
  : require("http").createServer();
const io = new Server(http, { path: "/socket.io/", transports: ["websocket"], pingInterval, pingTimeout, maxHttpBufferSize: 4096 });

io.on("connection", (socket) => {
  say({ seen: "connection", query: socket.handshake.query });
  socket.on("msg", (envelope, ack) => {
    say({ seen: "msg", envelope });
    if (typeof ack === "function") ack({ Status: 1, Msg: "", Body: { Echo: envelope }, Error: null, Name: envelope && envelope.Name, Log: false });
  });
  socket.on("msgAsync", (envelope) => say({ seen: "msgAsync", envelope }));
  socket.on("disconnect", (reason) => say({ seen: "disconnect", reason }));
});

readline.createInterface({ input: process.stdin }).on("line", (line) => {
  const command = JSON.parse(line);
  if (command.do === "push") io.emit(command.event, command.arg);
  if (command.do === "drop") io.disconnectSockets(true);
  if (command.do === "raw") for (const [, socket] of io.of("/").sockets) socket.conn.write(command.text);
});
process.stdin.on("end", () => process.exit(0));

http.listen(port, "127.0.0.1", () => say({ seen: "listening", port: http.address().port }));
