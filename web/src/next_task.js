// A task of its own, after whatever the thread has waiting: on the page,
// drawing and input; in a worker, the messages that came meanwhile.
export function nextTask() {
    return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = resolve;
        channel.port2.postMessage(null);
    });
}
