// The directions page's script: completion of the two names from the stops API, and the
// answer fetched without a new page (the form works without it, too).
"use strict";
(function () {
  const form = document.getElementById("query");
  const answer = document.getElementById("answer");
  if (!form || !answer) return;

  function formQuery(swap) {
    const from = form.elements.from.value;
    const to = form.elements.to.value;
    const params = new URLSearchParams();
    params.set("system", form.elements.system.value);
    params.set("from", swap ? to : from);
    params.set("to", swap ? from : to);
    for (const name of ["night", "weekend", "ignoreCore"]) {
      if (form.elements[name].checked) params.set(name, "1");
    }
    return params;
  }

  function setupCompletion(input) {
    const list = document.getElementById(input.id + "-list");
    let active = -1;
    let timer = 0;
    let asked = "";

    function options() { return Array.from(list.querySelectorAll("li")); }
    function close() {
      list.hidden = true;
      list.textContent = "";
      input.setAttribute("aria-expanded", "false");
      input.removeAttribute("aria-activedescendant");
      active = -1;
    }
    function mark(index) {
      const all = options();
      all.forEach((li, i) => li.setAttribute("aria-selected", i === index ? "true" : "false"));
      active = index;
      if (index >= 0) {
        input.setAttribute("aria-activedescendant", all[index].id);
        all[index].scrollIntoView({ block: "nearest" });
      } else {
        input.removeAttribute("aria-activedescendant");
      }
    }
    function pick(li) {
      input.value = li.dataset.name;
      close();
      input.focus();
    }
    function show(names, suggestion) {
      list.textContent = "";
      names.forEach((name, i) => {
        const li = document.createElement("li");
        li.id = input.id + "-option-" + i;
        li.setAttribute("role", "option");
        li.setAttribute("aria-selected", "false");
        li.dataset.name = name;
        li.textContent = name;
        if (suggestion) li.className = "suggestion";
        li.addEventListener("mousedown", (event) => { event.preventDefault(); pick(li); });
        list.appendChild(li);
      });
      const any = names.length > 0;
      list.hidden = !any;
      input.setAttribute("aria-expanded", any ? "true" : "false");
      active = -1;
    }
    async function ask() {
      const q = input.value;
      asked = q;
      if (q.trim() === "") { close(); return; }
      const params = new URLSearchParams({ system: form.elements.system.value, q: q });
      try {
        const response = await fetch("/api/v1/stops?" + params.toString());
        if (!response.ok || asked !== q) return;
        const reply = await response.json();
        if (reply.matches.length > 0) show(reply.matches.map((m) => m.name), false);
        else show(reply.suggestions, true);
      } catch (error) {
        close();
      }
    }
    input.addEventListener("input", () => {
      clearTimeout(timer);
      timer = setTimeout(ask, 120);
    });
    input.addEventListener("keydown", (event) => {
      const all = options();
      if (event.key === "ArrowDown" && all.length > 0) {
        event.preventDefault();
        mark(Math.min(active + 1, all.length - 1));
      } else if (event.key === "ArrowUp" && all.length > 0) {
        event.preventDefault();
        mark(Math.max(active - 1, 0));
      } else if (event.key === "Enter" && !list.hidden && active >= 0) {
        event.preventDefault();
        pick(all[active]);
      } else if (event.key === "Escape") {
        close();
      }
    });
    input.addEventListener("blur", () => setTimeout(close, 150));
  }

  async function showAnswer(params) {
    answer.setAttribute("aria-busy", "true");
    try {
      const response = await fetch("/answer?" + params.toString());
      answer.innerHTML = await response.text();
    } catch (error) {
      answer.textContent = "The server cannot be reached.";
    }
    answer.removeAttribute("aria-busy");
  }

  form.addEventListener("submit", (event) => {
    event.preventDefault();
    const swap = event.submitter && event.submitter.id === "reverse";
    const params = formQuery(swap);
    if (swap) {
      form.elements.from.value = params.get("from");
      form.elements.to.value = params.get("to");
    }
    history.pushState(null, "", "/?" + params.toString());
    showAnswer(params);
  });
  window.addEventListener("popstate", () => location.reload());
  setupCompletion(form.elements.from);
  setupCompletion(form.elements.to);
  document.documentElement.classList.add("scripted");
})();
