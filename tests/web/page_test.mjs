// The directions page in a real browser: headless Chromium, driven over the DevTools
// protocol on a pipe, against `qvdir --serve` on a copy of the Boston city. With its script
// it types both names with the keyboard, picks from the completion, submits and reads the
// steps and the strip map; without it, the form is sent and the server's page is read.
//
//   node page_test.mjs QVDIR RUN_DIR OUT_DIR
//
// OUT_DIR receives page.png, the screenshot the README shows. Exits 1 on any failure,
// a missing browser included.
import { spawn, execFileSync } from "node:child_process";
import { copyFileSync, mkdtempSync, mkdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const [qvdir, runDir, outDir] = process.argv.slice(2);
const failures = [];
function check(condition, what) {
  if (!condition) failures.push(what);
  console.log((condition ? "ok   " : "FAIL ") + what);
}

function findChromium() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  return "";
}

const work = mkdtempSync(join(tmpdir(), "qvdir-page-"));
const city = join(work, "city");
mkdirSync(city);
for (const base of ["general", "subway", "direct", "three", "norton", "ralph", "alice", "cramdon"]) {
  copyFileSync(join(runDir, base + ".trn"), join(city, base + ".tr1"));
}

let server;
let serverLog = "";
let browser;

function ended(child, milliseconds) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve(true);
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve(false), milliseconds);
    child.on("exit", () => { clearTimeout(timer); resolve(true); });
  });
}

// The browser is closed and waited for before its profile is removed; the server is
// stopped as an operator stops it, and must end cleanly.
async function cleanUp() {
  if (browser) {
    browser.send("Browser.close").catch(() => {});
    if (!(await ended(browser.process, 5000))) browser.kill("SIGKILL");
    await ended(browser.process, 5000);
  }
  if (server) {
    server.kill("SIGTERM");
    const stopped = await ended(server, 5000);
    check(stopped && server.exitCode === 0 && /qvdir: stopped/.test(serverLog),
      "SIGTERM stops the server cleanly");
    if (!stopped) server.kill("SIGKILL");
  }
  rmSync(work, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}

// The server on a port the system chooses: its first line names the address.
function startServer() {
  return new Promise((resolve, reject) => {
    server = spawn(qvdir, ["--serve", "--listen", "127.0.0.1:0", "--dir", city], {
      stdio: ["ignore", "ignore", "pipe"],
    });
    server.stderr.on("data", (chunk) => {
      serverLog += chunk;
      const match = serverLog.match(/on (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (match) resolve(match[1]);
    });
    server.on("exit", (code) => reject(new Error("qvdir --serve ended: " + code + "\n" + serverLog)));
  });
}

// The DevTools protocol over --remote-debugging-pipe: JSON messages ended by NUL, the
// browser reading fd 3 and writing fd 4.
class Browser {
  constructor(path) {
    this.process = spawn(path, ["--headless=new", "--no-sandbox", "--disable-gpu",
      "--remote-debugging-pipe", "--user-data-dir=" + join(work, "profile"),
      "--no-first-run", "--window-size=360,1100", "about:blank"],
      { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    let buffer = "";
    this.process.stdio[4].on("data", (chunk) => {
      buffer += chunk.toString();
      let end;
      while ((end = buffer.indexOf("\0")) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        if (message.id && this.waiting.has(message.id)) {
          const { resolve, reject } = this.waiting.get(message.id);
          this.waiting.delete(message.id);
          if (message.error) reject(new Error(JSON.stringify(message.error)));
          else resolve(message.result);
        } else if (message.method) {
          this.listeners.forEach((listener) => listener(message));
        }
      }
    });
  }
  kill(signal) { this.process.kill(signal); }
  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    this.process.stdio[3].write(JSON.stringify(message) + "\0");
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }
  event(method, sessionId) {
    return new Promise((resolve) => {
      const listener = (message) => {
        if (message.method === method && message.sessionId === sessionId) {
          this.listeners = this.listeners.filter((l) => l !== listener);
          resolve(message.params);
        }
      };
      this.listeners.push(listener);
    });
  }
  async open(scripts) {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const tab = new Tab(this, sessionId);
    await tab.send("Page.enable");
    await tab.send("Emulation.setDeviceMetricsOverride",
      { width: 360, height: 1100, deviceScaleFactor: 1, mobile: true });
    if (!scripts) await tab.send("Emulation.setScriptExecutionDisabled", { value: true });
    // Anything the page's security policy had to stop is kept for the checks.
    await tab.send("Page.addScriptToEvaluateOnNewDocument", { source: `
      window.violations = [];
      document.addEventListener("securitypolicyviolation",
        (event) => window.violations.push(event.violatedDirective + " " + event.blockedURI));` });
    return tab;
  }
}

class Tab {
  constructor(browser, sessionId) { this.browser = browser; this.sessionId = sessionId; }
  send(method, params) { return this.browser.send(method, params, this.sessionId); }
  async navigate(url) {
    const loaded = this.browser.event("Page.loadEventFired", this.sessionId);
    await this.send("Page.navigate", { url });
    await loaded;
  }
  async evaluate(expression) {
    const { result } = await this.send("Runtime.evaluate", { expression, returnByValue: true });
    return result.value;
  }
  async key(key, code, keyCode, text) {
    await this.send("Input.dispatchKeyEvent", { type: "keyDown", key, code,
      windowsVirtualKeyCode: keyCode, text });
    await this.send("Input.dispatchKeyEvent", { type: "keyUp", key, code,
      windowsVirtualKeyCode: keyCode });
  }
  async type(text) {
    for (const c of text) {
      await this.key(c, "Key" + c.toUpperCase(), c.toUpperCase().charCodeAt(0), c);
    }
  }
  async waitFor(expression, what) {
    for (let i = 0; i < 200; ++i) {
      if (await this.evaluate(expression)) return true;
      await new Promise((resolve) => setTimeout(resolve, 25));
    }
    check(false, "waited in vain for " + what);
    return false;
  }
  async expect(expression, what) {
    if (await this.waitFor(expression, what)) check(true, what);
  }
  async html() {
    const { root } = await this.send("DOM.getDocument", { depth: -1 });
    const { outerHTML } = await this.send("DOM.getOuterHTML", { nodeId: root.nodeId });
    return outerHTML;
  }
}

const byId = (id) => `document.getElementById(${JSON.stringify(id)})`;

async function pickName(tab, field, typed, wanted) {
  await tab.evaluate(`${byId(field)}.focus()`);
  await tab.type(typed);
  await tab.waitFor(`${byId(field + "-list")}.querySelectorAll("li").length > 0`,
    "completions for " + typed);
  const offered = await tab.evaluate(
    `Array.from(${byId(field + "-list")}.querySelectorAll("li")).map((li) => li.textContent)`);
  check(offered.includes(wanted), `"${typed}" offers ${wanted}: ${JSON.stringify(offered)}`);
  for (let i = 0; i <= offered.indexOf(wanted); ++i) await tab.key("ArrowDown", "ArrowDown", 40);
  await tab.key("Enter", "Enter", 13, "\r");
  check(await tab.evaluate(`${byId(field)}.value`) === wanted, `${field} holds ${wanted}`);
}

async function withScript(base) {
  const tab = await browser.open(true);
  await tab.navigate(base);
  await pickName(tab, "from", "harv", "harvard");
  await pickName(tab, "to", "kenm", "kenmore");
  await tab.key("Enter", "Enter", 13, "\r");  // the list is closed: Enter sends the form
  await tab.waitFor(`document.querySelector("#answer .steps")`, "the steps");
  const steps = await tab.evaluate(
    `Array.from(document.querySelectorAll("#answer .steps li")).map((li) => li.textContent)`);
  check(steps.length === 3, "two rides and a change: " + JSON.stringify(steps));
  check(/Red Line.*from Harvard to Park Street, 4 stops/.test(steps[0]), "the first ride");
  check(/Change at Park Street/.test(steps[1]), "the change");
  check(/Green Line B.*to Kenmore, 5 stops/.test(steps[2]), "the second ride");
  const map = await tab.evaluate(`Array.from(document.querySelectorAll("#answer svg.strip g.leg"))
      .map((g) => [g.querySelector("line").getAttribute("stroke"),
                   Array.from(g.querySelectorAll("text")).map((t) => t.textContent)])`);
  check(JSON.stringify(map) === JSON.stringify([
    ["#ff5555", ["Harvard", "Red Line Southbound", "Park Street"]],
    ["#55ff55", ["Park Street", "Green Line B Outbound", "Kenmore"]]]),
    "the strip map: " + JSON.stringify(map));
  check(await tab.evaluate(`location.search`) === "?system=boston&from=harvard&to=kenmore",
    "the address is the query's permalink");
  check(await tab.evaluate(`${byId("answer")}.getAttribute("aria-live")`) === "polite",
    "the answer is announced");
  check(await tab.evaluate(`document.documentElement.scrollWidth <= 360`),
    "nothing wider than a 360 px screen");
  const origin = new URL(base).origin;
  const foreign = await tab.evaluate(`performance.getEntriesByType("resource")
      .map((entry) => entry.name).filter((name) => !name.startsWith(${JSON.stringify(origin)}))`);
  check(foreign.length === 0, "every resource comes from the server: " + JSON.stringify(foreign));
  const violations = await tab.evaluate(`window.violations`);
  check(violations.length === 0, "nothing breaks the security policy: " + JSON.stringify(violations));
  await tab.send("Emulation.setEmulatedMedia", { media: "print" });
  check(await tab.evaluate(`getComputedStyle(${byId("query")}).display === "none" &&
      getComputedStyle(document.querySelector("#answer .steps")).display !== "none"`),
    "the printout shows the answer without the form");
  await tab.send("Emulation.setEmulatedMedia", { media: "" });
  const { data } = await tab.send("Page.captureScreenshot", { format: "png" });
  mkdirSync(outDir, { recursive: true });
  writeFileSync(join(outDir, "page.png"), Buffer.from(data, "base64"));

  await tab.evaluate(`document.getElementById("reverse").click()`);
  await tab.expect(`(document.querySelector("#answer h2") || {}).textContent === "Kenmore to Harvard"`,
    "Reverse asks for the way back");
}

async function withoutScript(base) {
  const tab = await browser.open(false);
  await tab.navigate(base);
  await tab.send("DOM.getDocument", { depth: 0 });
  const { root } = await tab.send("DOM.getDocument", { depth: -1 });
  for (const [field, name] of [["from", "harvard"], ["to", "kenmore"]]) {
    const { nodeId } = await tab.send("DOM.querySelector", { nodeId: root.nodeId, selector: "#" + field });
    await tab.send("DOM.focus", { nodeId });
    await tab.type(name);
  }
  const loaded = browser.event("Page.loadEventFired", tab.sessionId);
  await tab.key("Enter", "Enter", 13, "\r");
  await loaded;
  const html = await tab.html();
  check(!/class="scripted"/.test(html), "no script ran");
  check(/<ol class="steps">.*Red Line Southbound.*Green Line B Outbound.*<\/ol>/s.test(html),
    "the server wrote the steps into the page");
  check((html.match(/<g class="leg">/g) || []).length === 2, "and the strip map's two legs");
  check(/value="harvard"/.test(html) && /value="kenmore"/.test(html), "the form keeps the names");
}

const chromium = findChromium();
if (!chromium) {
  console.error("chromium is not installed (scripts/ensure-deps installs it)");
  await cleanUp();
  process.exit(1);
}
try {
  const base = await startServer();
  browser = new Browser(chromium);
  await withScript(base);
  await withoutScript(base);
} catch (error) {
  check(false, "the run: " + error.stack);
}
await cleanUp();
if (failures.length > 0) {
  console.error(failures.length + " check(s) failed");
  process.exit(1);
}
console.log("the page works with and without its script");
