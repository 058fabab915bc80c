// The reference Socket.IO client, for the wire's tests. It prints one JSON line for each thing it sees, and takes
// commands as JSON lines on its standard input. Usage: node client.js URL
const { io } = require("socket.io-client");
const readline = require("readline");

const say = (line) => process.stdout.write(JSON.stringify(line) + "\n");
const url = new URL(process.argv[2]);
const socket = io(url.origin, {
  path: url.pathname,
  transports: ["websocket"],
  reconnectionDelay: 100,
  reconnectionDelayMax: 300,
  timeout: 5000,
});

socket.on("connect", () => say({ seen: "connect" }));
socket.on("connect_error", (error) => say({ seen: "connect_error", message: error.message }));
socket.on("disconnect", (reason) => say({ seen: "disconnect", reason }));
socket.on("msgAsync", (push) => say({ seen: "msgAsync", push }));
socket.io.on("reconnect_attempt", (attempt) => say({ seen: "reconnect_attempt", attempt }));

readline.createInterface({ input: process.stdin }).on("line", (line) => {
  const command = JSON.parse(line);
  if (command.do === "emitAck")
    socket.timeout(command.timeoutMs || 5000).emit(command.event, command.arg, (error, reply) =>
      say(error ? { seen: "ackTimeout", id: command.id } : { seen: "ack", id: command.id, reply }));
  if (command.do === "emit") socket.emit(command.event, command.arg);
  if (command.do === "raw") socket.io.engine.write(command.text);
});
process.stdin.on("end", () => process.exit(0));
